#pragma once

// A grid of card designs, one tile each, of which the player marks one. Its owner asks for the choice.

#include "display/elements/Group.h"
#include "table/media/CardDesign.h"

namespace fennick::screens {

class CardDesignControl : public display::VGroup {
public:
    CardDesignControl();

    /// Replaces the tiles, and takes the marks from the previews. Tiles are sized as if each row were full.
    void create(const std::vector<table::CardDesignPreview>& previews, double width, int imagesPerRow);
    /// Empty while no tile is marked.
    [[nodiscard]] const QString& selectedDesign() const { return selectedDesign_; }

private:
    class Tile;

    void select(const QString& designName);

    std::vector<std::shared_ptr<Tile>> tiles_;
    QString selectedDesign_;
};

} // namespace fennick::screens
