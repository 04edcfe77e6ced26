// Takes the running app from the home screen through the lobby into an online game, and out of the session again.
// It gives up as soon as the app reports a failure of online play, or once the session cannot be played again while a
// game is still due.
#pragma once

#include "app-state/AppPlayer.h"

namespace fennick::online {
class GameServerError;
}

namespace fennick::tools {

class Pace;

class OnlinePlayer : public AppPlayer {
public:
    OnlinePlayer(StageDriver& driver, Pace& pace);

    /// From now on the lobby's word that the game cannot be started is closed, as a person would read and close it
    /// before going on there, instead of ending the run.
    void closeLobbyWords() { closesLobbyWords_ = true; }

    // Both end when the game has begun. A session that the player is still in is taken up again.
    bool createSession();
    /// Joins the first session of the list, as soon as there is one.
    bool joinSession();

    /// Counts from now on the moves that the players of the joined session choose, as this device makes or takes them.
    void countMoves();
    [[nodiscard]] int movesCounted() const { return movesCounted_; }

    /// Plays the session's last game, which ends for this player once its result screen has ended the upload and either
    /// offers to play again, as it does once everybody has booked, or has withdrawn "Play again", as it does when a
    /// player who has left first took the session away.
    bool playToLastResult();
    /// On the last result screen: stays for as long as a person would, so that the others have booked the game too
    /// before this player leaves and so takes the session away.
    void readResult();
    /// From the result screen to the home screen.
    bool leaveSession();

    /// Whether the run has ended because "Play again" was withdrawn while a game was still due. The app may still be
    /// leaving the session then.
    [[nodiscard]] bool withdrawnWhileDue() const { return withdrawnWhileDue_; }

private:
    bool enterSessionBy(const std::function<display::ElementPtr()>& findButton);
    [[nodiscard]] display::ElementPtr firstJoinButton() const;
    /// The lobby's open word that the game cannot be started, if it is to be closed; null otherwise.
    [[nodiscard]] std::shared_ptr<online::GameServerError> lobbyWord() const;
    /// Reports the message of a failure pop-up, if one is open.
    bool failed();
    /// Prints once for each result screen that it has withdrawn "Play again", and reports that as a problem while a
    /// game is still due. Returns whether there is a problem.
    bool withdrawn();

    Pace& pace_;
    bool closesLobbyWords_ = false;
    bool inLobby_ = false;
    bool atLastResult_ = false;
    /// The result screen that has been seen to withdraw "Play again".
    std::weak_ptr<const Object> withdrawnOn_;
    bool withdrawnWhileDue_ = false;
    /// Owns the listeners of the running count.
    std::shared_ptr<Lifetime> counting_;
    int movesCounted_ = 0;
};

} // namespace fennick::tools
