#pragma once

// A front or back design of the cards with its pictures, and the sample of one that a picker shows.

#include "display/paint/Picture.h"

#include <QString>

#include <vector>

namespace fennick::table {

struct CardDesign {
    /// Stand in for a stored choice that cannot be used.
    static constexpr const char* DEFAULT_FRONT = "0";
    static constexpr const char* DEFAULT_BACK = "0";

    /// A front design holds the faces by suit and rank, and then these three pictures.
    static constexpr int NUM_FACES = 52;
    static constexpr int JOKER = NUM_FACES;
    static constexpr int JOKER_REPLACEMENT = NUM_FACES + 1;
    static constexpr int JOKER_FORBIDDEN = NUM_FACES + 2;
    static constexpr int NUM_FRONT_IMAGES = NUM_FACES + 3;

    /// No picture for a position that the design does not have. A back design has only position 0.
    [[nodiscard]] display::Picture imageOf(int position = 0) const;

    QString name;
    std::vector<display::Picture> images = {};
};

struct CardDesignPreview {
    QString designName;
    std::vector<display::Picture> images;
    bool selected = false;
};

} // namespace fennick::table
