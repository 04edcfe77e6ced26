// Finds its way through the running app as a player would: from the home screen through the adverts and the set-up
// to the table, and from the result to the next game.
//
//     driver.show<app::Main>();
//     AppPlayer player(driver);
//     player.goToSetUp(AppPlayer::Opponents::COMPUTER) && player.startGame() && player.playToResult();
#pragma once

#include "tables/TablePlayer.h"

namespace fennick::tools {

/// Each step returns whether it has succeeded; problem() tells why not.
class AppPlayer : public TablePlayer {
public:
    enum class Opponents { COMPUTER, ON_ONE_DEVICE };

    using TablePlayer::TablePlayer;

    /// From the home screen.
    bool goToSetUp(Opponents opponents);
    /// From the set-up screen, with the options that it shows. A saved game is continued.
    bool startGame();
    /// Ends when the result screen offers to play again.
    bool playToResult();
    bool playAgain();

    /// Is given the text of each word of the app, a pop-up with a message, that the player closes or ends on.
    std::function<void(const QString&)> told = [](const QString&) {};

    /// Waits until a tap would reach the element of a class that is the index-th on the stage, and returns it; null if
    /// that never happens. On the way it closes adverts, declines offers and scrolls.
    template <class T>
    display::ElementPtr reach(const QString& name, std::size_t index = 0) {
        return reach(name, [this, index]() -> display::ElementPtr {
            const auto found = driver().findAll<T>();
            return index < found.size() ? found[index] : nullptr;
        });
    }

protected:
    /// From the home screen.
    bool goToLobby();
    display::ElementPtr reach(const QString& name, const std::function<display::ElementPtr()>& find);
    /// The button that takes the topmost pop-up away, once it works.
    [[nodiscard]] display::ElementPtr wayOutOfPopup() const;
    /// Takes the topmost pop-up away if its button works, and returns whether it did.
    bool closePopup();

private:
    bool enterGameBy(const display::ElementPtr& button);
    [[nodiscard]] bool takesTap(const display::ElementPtr& element) const;
};

} // namespace fennick::tools
