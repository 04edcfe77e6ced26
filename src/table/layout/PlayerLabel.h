#pragma once

// The name plate across the top of a player's area: the seat's symbol, and a strip with the name.

#include "display/elements/Group.h"
#include "table/looks/PlayerLook.h"

namespace fennick::display {
class Label;
class Rect;
} // namespace fennick::display

namespace fennick::table {

class PlayerSymbol;

class PlayerLabel final : public display::Group {
public:
    /// The margin and the radius fit the plate into the area's outline.
    void resize(double width, double margin, double radius);

    /// The symbol keeps the seat's active colours while the seat waits.
    void showLook(const PlayerLook& look, bool active);

    [[nodiscard]] const QString& name() const;
    void setName(const QString& name);

    [[nodiscard]] PlayerSymbol& playerSymbol() const { return *playerSymbol_; }

private:
    void initialize() override;

    std::shared_ptr<display::Rect> strip_;
    std::shared_ptr<display::Label> name_;
    std::shared_ptr<PlayerSymbol> playerSymbol_;
};

} // namespace fennick::table
