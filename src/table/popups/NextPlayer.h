#pragma once

// Between two turns on one device: names the next player, so that the device changes hands before the cards show.

#include "table/looks/PlayerLook.h"
#include "toolkit/popups/MessageCallout.h"

namespace fennick::table {

class NextPlayer final : public toolkit::MessageCallout {
public:
    NextPlayer();

    /// Before each opening.
    void setPlayerLook(const PlayerLook& look);

private:
    void resize() override;

    std::shared_ptr<display::Button> buttonOk_;
    ColorScheme colors_;
    /// The scale of the symbol that is shown; 0 if it is out of date.
    double symbolScale_ = 0;
};

} // namespace fennick::table
