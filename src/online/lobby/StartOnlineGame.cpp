/*
 * Builds the lobby's screen and sends its exits through the task chain, so that a joined session
 * is settled before the player moves on. A signed-on player gets the options, the table and the
 * chain, and the chain then calls back into the screen to show pages, the joined session or a
 * connection problem. Anyone else gets a message and the way to a local game, and taskManager_
 * stays null, which is what the resize and exit handlers test. Navigation is handed over as a
 * task, which the chain runs when it has finished.
 */
#include "online/lobby/StartOnlineGame.h"

#include "accounts/Authentication.h"
#include "display/controls/Scroller.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"
#include "online/lobby/SessionTable.h"
#include "online/lobby/StartGameTaskManager.h"
#include "online/session/Session.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionsComponent.h"
#include "screens/setup/GameOptionsGroup.h"
#include "screens/setup/SetupBlock.h"
#include "screens/setup/StartGame.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/StartMenuButton.h"
#include "toolkit/forms/Flash.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Boxes.h"
#include "toolkit/layout/Texts.h"

namespace fennick::online {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;
using screens::SetupBlock;

namespace {

// In dp
constexpr double GAP = 8;
constexpr double INNER_PADDING = 12;

ElementPtr addErrorLine(Group& page, const QString& text) {
    const auto flash = page.add<PictorialFlash>();
    flash->setPadding(Padding::symmetric(0, dp(GAP)));
    flash->error(text);
    return flash;
}

} // namespace

StartOnlineGame::StartOnlineGame()
    : Screen({.title = textId("Online game"), .hasAdBanner = true, .shadedBackground = true}) {}

void StartOnlineGame::createContent() {
    const auto page = Page::addTo(content());
    if (!accounts::Authentication::successfullySignedOn()) {
        addErrorLine(*page, translate("You must be signed on to start an online game!"));
        page->addElement(createPlayOnDeviceBox());
        return;
    }

    page->addElement(createOptionsBox());
    page->addElement(createPlayOnDeviceBox());
    connectionProblem_ = addErrorLine(*page, translate("Unable to connect to the server!"));
    // The line keeps its place above the table but stays hidden until a page fails to load.
    showConnectionProblem(false);
    sessionTable_ = page->add<SessionTable>();

    // Made after the table and the connection line, because the chain registers its listeners on
    // the table and its first page may change both.
    taskManager_ = make<StartGameTaskManager>(*this);
    taskManager_->runGetPendingSessionsAt(0);
}

ElementPtr StartOnlineGame::createOptionsBox() {
    const auto box = make<SetupBlock>();
    const auto changeButton = box->addCaptionWithChangeButton(screens::GameOptionsComponent::caption(false));
    changeButton->onClick(this, &StartOnlineGame::leaveFor<screens::AdminGameOptions>);
    changeButton_ = changeButton;

    summary_ = box->addRow();
    summary_->setFullWidth();
    // Fills summary_, so the row must have been assigned by now.
    showOnlineGameOptions();
    return box;
}

ElementPtr StartOnlineGame::createPlayOnDeviceBox() {
    const auto box = make<Box>();
    box->border().setStrokeColor(BaseColors::primaryColor());
    box->border().setBackgroundColor(BaseColors::primaryColor());
    box->setRowLayout({.gap = dp(INNER_PADDING),
                       .padding = Padding::symmetric(dp(INNER_PADDING), dp(GAP)),
                       .verticalAlign = VerticalAlign::MIDDLE});
    addText(*box, translate("Alternatively, you can start a local multiplayer game for 2 to 4 players on your device!"),
            "sTextNormal", BaseColors::WHITE);
    const auto button = box->add<PlayOnDeviceButton>();
    button->setEnabled(true);
    button->onClick(this, &StartOnlineGame::leaveFor<screens::StartGame>);
    return box;
}

void StartOnlineGame::showOnlineGameOptions() {
    showOptions(game::GameOptions::fromSettings(true));
}

void StartOnlineGame::showOptions(const game::GameOptions& options) {
    // Kept so that onResize() can build the same options again in the other layout, whether they
    // came from the settings or from a joined session.
    shownOptions_ = options;
    summary_->removeAllElements();
    summary_->addElement(screens::GameOptionsGroup::newInstanceDependingOnAspectRatio(wide_, options))->setFullWidth();
}

// Needs a joined session, since it dereferences Session::instance(); runGetSession() calls it only
// after that check. The change button then stays disabled until returnToList() enables it.
void StartOnlineGame::showJoinedSession() {
    showOptions(Session::instance()->gameOptions);
    setChangeButtonEnabled(false);
    sessionTable_->recreateAll();
    scroller().ensureElementIsVisible(*sessionTable_);
}

void StartOnlineGame::setChangeButtonEnabled(bool enabled) {
    changeButton_->setEnabled(enabled);
}

void StartOnlineGame::showConnectionProblem(bool shown) {
    setShown(*connectionProblem_, shown);
}

void StartOnlineGame::onResize() {
    const bool wide = AdaptiveGroup::wide(stage());
    // The exchange stores the new width class while comparing it with the old one. Going from
    // false to true it returns false, so the rebuild goes on with wide_ already true for
    // showOptions(); from true to true it stops here.
    if (!taskManager_ || std::exchange(wide_, wide) == wide)
        return;
    showOptions(shownOptions_);
    sessionTable_->setExpandedView(wide);
}

void StartOnlineGame::onTopBarClick() {
    removeSessionAndQuitView({this, [this] { navigator()->popToFirstView(); }});
}

void StartOnlineGame::onBackKeyPressed(const Event& event) {
    // Prevented in either case, so that Back leaves only by the path below, and does nothing here
    // while the container is darkened.
    event.preventDefault();
    if (!viewContainer().darkened())
        onTopBarClick();
}

// Nothing is left to navigate to, hence the empty task. When the game itself has begun, the
// chain's playing_ flag makes it keep the session.
void StartOnlineGame::onDeactivate() {
    removeSessionAndQuitView({});
}

/// Closing the window is a way out as Back is.
void StartOnlineGame::onAppQuit() {
    if (!taskManager_)
        return;
    sessionTable_->disableControls();
    taskManager_->runRemoveSessionAtQuit();
}

/// The data true asks the options screen for the online options, and the start screen for a game on this device.
template <class Next>
void StartOnlineGame::leaveFor() {
    removeSessionAndQuitView({this, [this] { navigator()->pushView<Next>(true); }});
}

// Without a chain there is no session to settle, and the task runs at once. Otherwise it may have
// to wait for the server's answers, so callers must not count on having left when this returns.
void StartOnlineGame::removeSessionAndQuitView(Task<> quit) {
    if (!taskManager_)
        return quit();
    sessionTable_->disableControls();
    taskManager_->runRemoveSessionAndQuit(std::move(quit));
}

} // namespace fennick::online
