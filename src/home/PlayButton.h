#pragma once

// One of the start menu's two large square buttons. It shows the player's level, on a ground of that level's colour.

#include "accounts/Score.h"
#include "toolkit/buttons/StartMenuButton.h"

namespace fennick::home {

class PlayButton : public toolkit::StartMenuButton {
public:
    PlayButton(accounts::ScoreType kindOfGame, const QString& text);

    void resize(double side);
    void updateLevel();
    [[nodiscard]] display::Image* symbolImage() const override;

protected:
    void initialize() override;

private:
    [[nodiscard]] std::uint32_t points() const;

    accounts::ScoreType kindOfGame_;
    std::shared_ptr<display::Group> badgeRow_;
};

} // namespace fennick::home
