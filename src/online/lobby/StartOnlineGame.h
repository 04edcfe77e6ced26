#pragma once

// The screen from which online games begin: the rule options for a new session, a way to a game on this device
// instead, and the lobby's table. Leaving it in any way but into the game gives up the joined session.

#include "game/GameOptions.h"
#include "toolkit/frame/Screen.h"

namespace fennick::online {

class SessionTable;
class StartGameTaskManager;

class StartOnlineGame final : public toolkit::Screen {
public:
    StartOnlineGame();

    // For the lobby's task chain
    [[nodiscard]] SessionTable& sessionTable() const { return *sessionTable_; }
    /// Shows the online options of the settings.
    void showOnlineGameOptions();
    /// Shows its row, and its options, which cannot be changed.
    void showJoinedSession();
    void setChangeButtonEnabled(bool enabled);
    /// Says above the table that it may be out of date, or takes that line away.
    void showConnectionProblem(bool shown);

private:
    void createContent() override;
    void onResize() override;
    void onTopBarClick() override;
    void onBackKeyPressed(const Event& event) override;
    void onDeactivate() override;
    void onAppQuit() override;

    [[nodiscard]] display::ElementPtr createOptionsBox();
    [[nodiscard]] display::ElementPtr createPlayOnDeviceBox();
    void showOptions(const game::GameOptions& options);
    void removeSessionAndQuitView(Task<> quit);
    template <class Next>
    void leaveFor();

    bool wide_ = false;
    game::GameOptions shownOptions_;
    // All of these are null for a player who is not signed on.
    std::shared_ptr<Group> summary_;
    display::ElementPtr changeButton_;
    display::ElementPtr connectionProblem_;
    std::shared_ptr<SessionTable> sessionTable_;
    std::shared_ptr<StartGameTaskManager> taskManager_;
};

} // namespace fennick::online
