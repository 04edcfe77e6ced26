/*
 * Lays out the account control and the panel of buttons, and keeps them in step with the account.
 * resize() first picks a content width within fixed limits, derives the button sizes from it, and
 * shrinks the whole menu only if it still doesn't fit. update() enables the buttons and refreshes
 * the account control and the levels; the home screen calls it when its start steps end, when an
 * account settles and after an upload.
 */
#include "home/StartMenu.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "home/PlayButton.h"
#include "home/StartListeners.h"
#include "screens/stats/Stats.h"
#include "screens/stats/standings/Awards.h"
#include "screens/stats/standings/Rankings.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::home {

using namespace display;
using namespace toolkit;
using accounts::Authentication;
using accounts::Score;

namespace {

// In dp
constexpr double HORIZONTAL_GAP_BETWEEN_BUTTONS = 8;
constexpr double VERTICAL_GAP_BETWEEN_BUTTONBARS = 16;
constexpr double OUTER_PADDING = 16;
constexpr double MAX_CONTENT_WIDTH = 328;
constexpr double MIN_CONTENT_WIDTH = 262;

/// What the menu needs beside the width of its rows and the height of its play buttons.
QSizeF remainingSize() {
    const double margins = 2 * (dp(OUTER_PADDING) + AuthenticationBackground::grossInnerPadding());
    // The two gaps are the one between the account control and the panel and the one between the
    // panel's two rows.
    return {margins, margins + AuthenticationControl::controlHeight() + BottomMenuBarButton::buttonHeight() +
                         2 * dp(VERTICAL_GAP_BETWEEN_BUTTONBARS)};
}

// A content width of 328 dp gives two buttons (328 - 8) / 2 = 160 each, and three buttons (328 -
// 16) / 3 = 104.
double buttonWidth(double contentWidth, int numButtons) {
    return (contentWidth - (numButtons - 1) * dp(HORIZONTAL_GAP_BETWEEN_BUTTONS)) / numButtons;
}

double determineContentWidth(QSizeF room, double extraWidth) {
    const QSizeF free = room - remainingSize();
    // The play buttons are squares, so the free height also limits the width: with 150 dp free,
    // two squares and their gap take 2 * 150 + 8 = 308.
    const double widthThatFillsTheHeight = 2 * free.height() + dp(HORIZONTAL_GAP_BETWEEN_BUTTONS);
    // The lower limit wins over the extra width and over the room itself. A menu that then doesn't
    // fit is scaled down in resize().
    return std::clamp(std::min(free.width() - extraWidth, widthThatFillsTheHeight), dp(MIN_CONTENT_WIDTH),
                      dp(MAX_CONTENT_WIDTH));
}

} // namespace

void StartMenu::initialize() {
    setGap(dp(VERTICAL_GAP_BETWEEN_BUTTONBARS));
    setPadding(Padding::all(dp(OUTER_PADDING)));

    authenticationControl_ = add<AuthenticationControl>();
    authenticationControl_->taskAfterReconnect = {this, &StartMenu::taskAfterReconnect};

    const auto panel = add<Group>();
    // The background is added before the rows so that it lies behind them.
    panel->add<AuthenticationBackground>();
    const auto rows = panel->addColumn({.gap = dp(VERTICAL_GAP_BETWEEN_BUTTONBARS),
                                        .padding = Padding::all(AuthenticationBackground::grossInnerPadding())});
    createMiddleMenuBar(*rows->addRow({.gap = dp(HORIZONTAL_GAP_BETWEEN_BUTTONS)}));
    createBottomMenuBar(*rows->addRow({.gap = dp(HORIZONTAL_GAP_BETWEEN_BUTTONS)}));
}

void StartMenu::createMiddleMenuBar(Group& row) {
    // The text is chosen once, from what was known when the menu was made.
    playOffline_ = row.add<PlayButton>(Score::OFFLINE, hasSavedGame_ ? translate("Continue") : translate("Start game"));
    playOffline_->onClick(ShowAdAndStartGameListeners::gameVsNonHuman());
    playOnline_ = row.add<PlayButton>(Score::ONLINE, translate("Play online"));
    playOnline_->onClick(ShowAdAndStartGameListeners::onlineGame());
}

void StartMenu::createBottomMenuBar(Group& row) {
    stats_ = row.add<BottomMenuBarButton>(Symbols::STATS, translate("Stats"));
    stats_->onClick(openScreen<screens::Stats>());
    ranking_ = row.add<BottomMenuBarButton>(Symbols::RANKING, translate("Ranking"));
    ranking_->onClick(openScreen<screens::Rankings>());
    awards_ = row.add<BottomMenuBarButton>(Symbols::TROPHY_SMALL, translate("Awards"));
    awards_->onClick(openScreen<screens::Awards>());
}

QSizeF StartMenu::resize(QSizeF room, double extraWidth) {
    contentWidth_ = determineContentWidth(room, extraWidth);
    const double playButtonSide = buttonWidth(contentWidth_, 2);
    authenticationControl_->resize(contentWidth_);
    for (const auto& button : {playOffline_, playOnline_})
        button->resize(playButtonSide);
    for (const auto& button : {stats_, ranking_, awards_})
        button->setWidth(buttonWidth(contentWidth_, 3));

    // A window can be smaller than any phone, and no button may lie outside it.
    const QSizeF outerSize = remainingSize() + QSizeF(contentWidth_, playButtonSide);
    // The tighter direction decides: a menu of 400 by 500 in a room of 300 by 500 gets the scale
    // 0.75. The limits keep it from growing beyond its own size and turn a negative room into 0.
    setScale(std::clamp(std::min(room.width() / outerSize.width(), room.height() / outerSize.height()), 0.0, 1.0));
    // The caller gets the size after scaling, 300 by 375 in that case, and gives the rest to the
    // cover.
    return outerSize * scaleX();
}

void StartMenu::update() {
    enableButtons();
    authenticationControl_->update();
    playOffline_->updateLevel();
    playOnline_->updateLevel();
}

void StartMenu::enableButtons() {
    playOffline_->setEnabled(true);
    playOnline_->setEnabled(true);
    stats_->setEnabled(true);
    // These two need an account, and they are set either way, so they are disabled again when it
    // is gone. The buttons above also work without one.
    for (const auto& button : {ranking_, awards_})
        button->setEnabled(Authentication::successfullySignedOn());
}

void StartMenu::taskAfterReconnect() {
    // A busy screen is on its way to a game.
    auto* screen = ancestor<ScreenBase>();
    // The menu may have no screen above it, so the pointer is checked before use.
    if (!Authentication::successfullySignedOn() && screen && !screen->busy())
        screen->showWarning(translate("The connection to your user account could not be established!"));
}

} // namespace fennick::home
