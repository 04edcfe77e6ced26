/*
 * Plays the app as a user would, by tapping buttons found on the stage. Its steps lead to the
 * set-up or the lobby, into a game and on to the result, so each has to start on a screen that
 * offers its button. They rest on reach(), which closes pop-ups and turns the wheel until a button
 * can be tapped, and reports when it gives up.
 */
#include "app-state/AppPlayer.h"

#include "ads/house/HouseAdvert.h"
#include "display/controls/Button.h"
#include "display/controls/Scroller.h"
#include "home/PlayButton.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/buttons/StartMenuButton.h"
#include "toolkit/popups/MessageCallout.h"

namespace fennick::tools {

using namespace display;

namespace {

constexpr std::size_t PLAY_OFFLINE = 0;
constexpr std::size_t PLAY_ONLINE = 1;
/// The pop-ups and turns of the wheel that may lie between two buttons.
constexpr int MAX_OBSTACLES = 50;

// Only a centre at or below the lower edge counts, since reach() turns the wheel one way: with the
// edge at 600, a centre at 600 is out of view and one at 599 is not.
bool scrolledOutOfView(const ElementPtr& element) {
    const Scroller* scroller = element ? element->ancestor<Scroller>() : nullptr;
    return scroller && StageDriver::centerOf(*element).y() >= scroller->stageBounds().bottom();
}

} // namespace

bool AppPlayer::goToSetUp(Opponents opponents) {
    const bool reached = opponents == Opponents::COMPUTER
                             ? driver().tap(reach<home::PlayButton>("Start game", PLAY_OFFLINE))
                             : goToLobby() && driver().tap(reach<toolkit::PlayOnDeviceButton>("Play on this device"));
    // Nothing is tapped here; finding the button proves that the set-up screen is there.
    return reached && reach<toolkit::PlayNowButton>("Play now");
}

bool AppPlayer::goToLobby() {
    return driver().tap(reach<home::PlayButton>("Play online", PLAY_ONLINE)) &&
           reach<toolkit::PlayOnDeviceButton>("Play on this device");
}

bool AppPlayer::startGame() {
    return enterGameBy(reach<toolkit::PlayNowButton>("Play now"));
}

bool AppPlayer::playToResult() {
    return playToEnd() && reach<toolkit::PlayAgainButton>("Play again");
}

bool AppPlayer::playAgain() {
    return enterGameBy(reach<toolkit::PlayAgainButton>("Play again"));
}

bool AppPlayer::enterGameBy(const ElementPtr& button) {
    if (driver().tap(button) && waitUntil([] { return game() != nullptr; }))
        return true;
    report("The game does not start.");
    return false;
}

ElementPtr AppPlayer::reach(const QString& name, const std::function<ElementPtr()>& find) {
    for (int obstacle = 0; obstacle < MAX_OBSTACLES; ++obstacle) {
        // Each round deals with one obstacle, a pop-up or a turn of the wheel, and then searches
        // afresh, as the screen may have changed.
        if (!waitUntil([&] { return wayOutOfPopup() || takesTap(find()) || scrolledOutOfView(find()); }))
            break;
        if (closePopup())
            continue;
        const ElementPtr element = find();
        if (takesTap(element))
            return element;
        driver().wheel(StageDriver::centerOf(*element->ancestor<Scroller>()), -3);
    }
    report(u"\"%1\" cannot be reached. The screen shows: %2"_qs.arg(name, driver().texts().join(u" | ")));
    return nullptr;
}

// Asks the stage what lies at the element's centre: a hit on the button's own label counts, a
// pop-up that covers the button does not.
bool AppPlayer::takesTap(const ElementPtr& element) const {
    return element && element->contains(driver().stage().elementUnder(StageDriver::centerOf(*element)));
}

bool AppPlayer::closePopup() {
    const ElementPtr button = wayOutOfPopup();
    if (!button)
        return false;
    // The message is read before the tap, which is meant to take the pop-up away.
    if (const auto* word = dynamic_cast<const toolkit::MessageCallout*>(button->ancestor<Callout>()))
        told(word->message());
    return driver().tap(button);
}

ElementPtr AppPlayer::wayOutOfPopup() const {
    const auto popups = driver().findAll<Callout>(&driver().stage().popUpLayer());
    if (popups.empty())
        return nullptr;
    // The first button found will do for other pop-ups, but an advert is left by its close button.
    ElementPtr button = driver().find<Button>(popups.back().get());
    if (const auto* advert = dynamic_cast<const ads::HouseAdvert*>(popups.back().get()))
        button = shared(&advert->closeButton());
    return takesTap(button) ? button : nullptr;
}

} // namespace fennick::tools
