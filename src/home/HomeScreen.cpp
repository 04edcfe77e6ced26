/*
 * Builds the home screen and takes it through a chain of start steps until its buttons work.
 * initialize() creates the bar, menu and cover and enters runNextTask(), which takes the steps
 * from a table; each step comes back to it, directly or from a completion callback. Past the last
 * step, runIdleMode() enables the controls and may offer to credit games finished offline. That
 * upload reports success or failure, and a failure can lead to a repeat. onResize() gives the menu
 * its room first and the cover what is left.
 */
#include "home/HomeScreen.h"

#include "accounts/Authentication.h"
#include "accounts/PendingOfflineScore.h"
#include "accounts/ScoreUpload.h"
#include "display/stage/AspectRatio.h"
#include "display/stage/Notch.h"
#include "foundation/SystemLogging.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "game/log/GameLogging.h"
#include "home/CoverColumn.h"
#include "home/HomeScreenBar.h"
#include "home/HomeScreenContainer.h"
#include "home/StartMenu.h"
#include "home/UpdateScoreOfUserAccount.h"
#include "screens/AppSettings.h"
#include "table/media/CardSoundSet.h"
#include "table/media/CardSupplier.h"
#include "table/media/SoundLoader.h"
#include "toolkit/popups/ServerConnectionProblem.h"

namespace fennick::home {

using namespace display;
using accounts::Authentication;
using accounts::PendingOfflineScore;
namespace ScoreUpload = accounts::ScoreUpload;
using screens::AppSettings;
using table::CardSupplier;
using table::SoundLoader;
using toolkit::ServerConnectionProblem;

namespace {

// In a wider window, a share of the further width goes to each side of the menu.
constexpr double PHONE_LENGTH = 800; // dp
constexpr double GAP_SHARE = 0.1;

void log(const QString& text) {
    foundation::SystemLogging::addEntry(text, "System start");
}

} // namespace

HomeScreen::HomeScreen() : ScreenBase(make<HomeScreenContainer>(), Ground::DARK) {}

void HomeScreen::initialize() {
    // This has to be read before startApp(), which creates the settings. The flag also decides in
    // runIdleMode() whether the upload is offered, so later home screens of the same run don't
    // ask.
    justStarted_ = AppSettings::empty();
    if (justStarted_)
        startApp();
    createAll();
    // The start screen shows the options of the game that "Continue" resumes.
    game::GameLogging::instance().determineGameOptions();
    // The children have to exist by now: when all is loaded and no step has to wait, the chain can
    // reach runIdleMode() within this call, and that uses the bar and the menu.
    runNextTask();
}

void HomeScreen::startApp() {
    AppSettings::createAndImportSettings();
    AppSettings::setAppProperties();
    Authentication::initialize();
    // This needs both steps above: the settings to read from and the account to read them into.
    Authentication::userAccount().undoLastMoveSet.importFromSettings();
    showBusyIndicator();
    updateBusyIndicatorLabel(0);
}

// The order of creation doesn't fix the places on the screen. The arrange methods put the elements
// in order each time: cover, menu, bar from left to right in landscape, and bar, menu, cover from
// top to bottom in portrait.
void HomeScreen::createAll() {
    homeScreenBar_ = content().add<HomeScreenBar>();
    startMenu_ = content().add<StartMenu>(game::GameLogging::hasLogEntries());
    coverColumn_ = content().add<CoverColumn>();
}

// Layout

void HomeScreen::onResize() {
    const bool landscape = AspectRatio::landscape();
    Padding taken{Notch::offsetLeft(), Notch::offsetTop(), Notch::offsetRight(), Notch::offsetBottom()};
    // The notch offsets come off both directions here, so the arrange methods only have to
    // subtract the bar and the gaps.
    const QSizeF room = size() - QSizeF(taken.left + taken.right, taken.top + taken.bottom);

    homeScreenBar_->resize();
    if (landscape)
        arrangeInLandscape(room);
    else
        arrangeInPortrait(room);

    // From here on, the padding grows from the notch offsets to the reach of the background's
    // shade. The bar adds its thickness at the edge where it lies, the top in portrait and the
    // right in landscape.
    const double margin = CoverColumn::coverPadding();
    taken.left += margin;
    taken.top += margin + (landscape ? 0 : HomeScreenBar::thickness());
    taken.right += margin + (landscape ? HomeScreenBar::thickness() : 0);
    // The banner's height already covers the margin when it is the larger of the two. Without a
    // banner the margin alone counts.
    taken.bottom += std::max(coverColumn_->adBannerSize().height(), margin);
    // The cast holds because the constructor hands a HomeScreenContainer to the base class.
    static_cast<HomeScreenContainer&>(viewContainerBase()).refill(taken);
}

void HomeScreen::arrangeInLandscape(QSizeF room) {
    // At one pixel per dp, a room 1000 wide exceeds 800 by 200, so the gap is 20. Up to 800 it is
    // 0.
    const double gap = std::floor(std::max(room.width() - dp(PHONE_LENGTH), 0.0) * GAP_SHARE);
    content().setRowLayout({.gap = gap, .verticalAlign = VerticalAlign::MIDDLE});
    content().setElementIndex(coverColumn_.get(), 0);
    content().bringToFront(homeScreenBar_.get());
    // Three elements in a row have two gaps, one on each side of the menu.
    room.rwidth() -= HomeScreenBar::thickness() + 2 * gap;
    // The menu is told the banner's width so that it leaves that much free if it can. The size it
    // returns decides the cover's width, so this call has to come first.
    const QSizeF menu = startMenu_->resize(room, coverColumn_->adBannerSize().width());
    coverColumn_->resize({room.width() - menu.width(), room.height()});
}

void HomeScreen::arrangeInPortrait(QSizeF room) {
    content().setColumnLayout({.gap = 0, .horizontalAlign = HorizontalAlign::CENTER});
    content().setElementIndex(homeScreenBar_.get(), 0);
    content().bringToFront(coverColumn_.get());
    room.rheight() -= HomeScreenBar::thickness();
    // No extra width is asked for, because the cover lies below the menu here and gets the height
    // that remains.
    const QSizeF menu = startMenu_->resize(room, 0);
    coverColumn_->resize({room.width(), room.height() - menu.height()});
}

// The chain

void HomeScreen::runNextTask() {
    // The level comes after the sign-on, because the account's points decide which levels are open.
    static constexpr std::array TASKS{&HomeScreen::loadCardImagesIfNecessary, &HomeScreen::loadSoundEffectsIfNecessary,
                                      &HomeScreen::startAuthentication,
                                      &HomeScreen::startAuthenticationAsGuestIfNecessary,
                                      &HomeScreen::applyLevelOfDifficulty};
    if (nextTask_ == TASKS.size())
        return runIdleMode();
    // The index moves on before the step runs, because a step with nothing to do calls
    // runNextTask() from within. Otherwise that inner call would start the same step again without
    // end.
    const auto task = TASKS[nextTask_++];
    // The step about to run already counts: with five steps the label goes from 20 to 100, and 100
    // shows while the last one is still running. The 0 comes from startApp().
    updateBusyIndicatorLabel(static_cast<int>(100 * nextTask_ / TASKS.size()));
    (this->*task)();
}

void HomeScreen::updateBusyIndicatorLabel(int percent) {
    setBusyText(translate("Initialize...") + u' ' + QString::number(percent) + u'%');
}

void HomeScreen::loadCardImagesIfNecessary() {
    CardSupplier& supplier = CardSupplier::instance();
    if (supplier.loadingComplete())
        return runNextTask();
    // The listener is in place before loading starts, so a completion reported at once isn't
    // missed.
    supplier.addEventListener(CardSupplier::LOADING_ALL_IMAGES_COMPLETE, this, [this, &supplier] {
        // The supplier is shared and outlasts this step. A listener left on it would move the
        // chain on again if the event came once more.
        supplier.removeEventListeners(this);
        log("Loading images complete");
        runNextTask();
    });
    AppSettings::startLoadingCardDesigns();
}

void HomeScreen::loadSoundEffectsIfNecessary() {
    if (SoundLoader::loadingComplete())
        return runNextTask();
    // The loader is kept in a member because its work ends after this method has returned.
    soundLoader_ = make<SoundLoader>();
    soundLoader_->addEventListener(SoundLoader::LOADING_ALL_SOUNDS_COMPLETE, this, [this] {
        table::CardSoundSet::initialize(soundLoader_->flushAllFromCache());
        log("Loading sound effects complete");
        runNextTask();
    });
    soundLoader_->startLoading();
}

void HomeScreen::startAuthentication() {
    signOnAtStart(false);
}

// The guest sign-on is only a fallback for when the step before has left nobody signed on.
void HomeScreen::startAuthenticationAsGuestIfNecessary() {
    if (Authentication::userAccount().signedOn())
        runNextTask();
    else
        signOnAtStart(true);
}

// Success and abort both lead to the next step, so a failed sign-on doesn't keep the home screen
// from becoming usable. The tasks are set before the call because it may end at once.
void HomeScreen::signOnAtStart(bool guest) {
    Authentication::setTaskComplete({this, &HomeScreen::runNextTask});
    Authentication::setTaskAbort({this, &HomeScreen::runNextTask});
    Authentication::signOnAtStart(guest);
}

void HomeScreen::applyLevelOfDifficulty() {
    AppSettings::setLevelOfDifficulty();
    runNextTask();
}

void HomeScreen::runIdleMode() {
    idle_ = true;
    // The chain's tasks must go. nextTask_ stays at the end of the table, so a later sign-on that
    // still called runNextTask() would run this method again and add the listener twice.
    Authentication::setTaskComplete({});
    Authentication::setTaskAbort({});
    // The menu follows its own sign-ons, and also those that another screen has left under way.
    Authentication::staticEventDispatcher().addEventListener(Authentication::ACCOUNT_SETTLED, startMenu_.get(),
                                                             &StartMenu::update);
    hideBusyIndicator();
    homeScreenBar_->enableButtons();
    // The chain's sign-on may have settled before the listener above was there, so the menu has to
    // read the account once itself.
    startMenu_->update();
    // The sign-on has settled an upload of its account that a killed app left without an answer. The games that one of
    // another account carries stay on the device until that account signs on or is removed here; the offer holds the
    // others.
    if (justStarted_ && Authentication::successfullySignedOn() && PendingOfflineScore::instance().awaitsCredit())
        offerUpdatingScore();
}

// The upload

void HomeScreen::offerUpdatingScore() {
    const auto onClose = [this](const PopUpEvent& closed) {
        // A pop-up that closes without an answer counts as a no, and nothing is uploaded.
        if (closed.dataOr(false))
            startUpdatingScoreOfUserAccount(&ScoreUpload::uploadDeviceGames);
    };
    openPopup(make<UpdateScoreOfUserAccount>(), {this, onClose});
}

// The first upload and a repeat differ only in the function passed in. Both report to the same two
// methods, so a failed repeat opens the question again.
void HomeScreen::startUpdatingScoreOfUserAccount(void (*upload)(const Task<bool>& report)) {
    showBusyIndicator();
    upload({this, [this](bool uploaded) { uploaded ? taskUpdatingScoreComplete() : taskUpdatingScoreFailed(); }});
}

void HomeScreen::taskUpdatingScoreComplete() {
    hideBusyIndicator();
    // The credited games can change the account's points, and the play buttons derive their level
    // and colour from these.
    startMenu_->update();
}

void HomeScreen::taskUpdatingScoreFailed() {
    hideBusyIndicator();
    const auto onClose = [this](const PopUpEvent& closed) {
        // A repeat sends the figures credited before.
        if (ServerConnectionProblem::choiceOf(closed) == ServerConnectionProblem::SCORE_UPDATING)
            return startUpdatingScoreOfUserAccount(&ScoreUpload::repeatUploadOfDeviceGames);
        // Any choice but the repeat ends the attempts and keeps the games on the device.
        ScoreUpload::keepDeviceGames();
    };
    openPopup(make<ServerConnectionProblem>(ServerConnectionProblem::SCORE_UPDATING,
                                            translate("The update of the user account statistics has failed!")),
              {this, onClose});
}

} // namespace fennick::home
