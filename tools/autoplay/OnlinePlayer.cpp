/*
 * Plays the part of a person in an online game by tapping, waiting and closing pop-ups. The steps
 * wait through the waitUntil that the constructor installs, so a failure seen at any check ends
 * the wait and the step returns false; only readResult goes straight to the pace. The flags
 * inLobby_ and atLastResult_ tell these checks which pop-ups and withdrawals are to be expected at
 * the moment.
 */
#include "autoplay/OnlinePlayer.h"

#include "autoplay/Pace.h"
#include "display/navigation/ViewNavigator.h"
#include "online/GameServerError.h"
#include "online/lobby/SessionTable.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/Session.h"
#include "toolkit/popups/ServerConnectionProblem.h"

#include <iostream>

namespace fennick::tools {

using namespace display;
using online::SessionTable;

namespace {

/// Long enough for the others to reach their result on a busy machine.
constexpr Milliseconds READING_TIME = 10s;
/// Pop-ups on the way to the last result.
constexpr int MAX_OBSTACLES = 10;

} // namespace

OnlinePlayer::OnlinePlayer(StageDriver& driver, Pace& pace) : AppPlayer(driver), pace_(pace) {
    pace.pollInRealTime();
    // failed() and withdrawn() come first because they look for trouble and report it at each
    // check. They hold only once there is a problem, and then the last term turns the early end
    // into false.
    waitUntil = [this](const std::function<bool()>& condition) {
        return pace_.waitUntil([&] { return failed() || withdrawn() || condition(); }, LONGEST_WAIT) &&
               problem().isEmpty();
    };
}

bool OnlinePlayer::createSession() {
    return enterSessionBy([this] { return driver().findId(SessionTable::BUTTON_CREATE); });
}

bool OnlinePlayer::joinSession() {
    return enterSessionBy([this] {
        // With no session listed the refresh button stands in, so the loop in enterSessionBy taps
        // it until a join button turns up.
        const ElementPtr join = firstJoinButton();
        return join ? join : driver().findId(SessionTable::BUTTON_REFRESH);
    });
}

// Takes a function, not an element, because the list may change between taps and the button has to
// be looked up afresh.
bool OnlinePlayer::enterSessionBy(const std::function<ElementPtr()>& findButton) {
    if (!goToLobby())
        return false;
    if (!driver().find<SessionTable>()) {
        report("Nobody is signed on. Is there a server at the settings' gameServerUrl?");
        return false;
    }
    const auto joined = [this] { return driver().findId(SessionTable::BUTTON_EXIT) != nullptr; };
    const auto listed = [&] { return findButton() && findButton()->enabled(); };
    inLobby_ = true;
    // Wakes for the game, for a word to close or for a button to tap. Once the exit button shows,
    // the player has joined and nothing more is tapped while the game is awaited. The final check
    // leaves the loop when it was the game that ended the wait.
    while (waitUntil([&] { return game() || lobbyWord() || (!joined() && listed()); }) && !game()) {
        if (const auto word = lobbyWord()) {
            if (!waitUntil([&] { return word->buttonOk().enabled(); }))
                break;
            told(word->message());
            driver().tap(shared(&word->buttonOk()));
            // Without this the next round could meet the same pop-up again while it closes. A
            // failure here shows up in the loop's own wait.
            waitUntil([this] { return !lobbyWord(); });
        } else {
            driver().tap(reach("Session", findButton));
        }
    }
    // From here on failed() treats a GameServerError as the end of the run again.
    inLobby_ = false;
    if (game())
        return true;
    report("The game does not start.");
    return false;
}

// Considers just the last call-out found; the cast gives null if that is of another kind.
std::shared_ptr<online::GameServerError> OnlinePlayer::lobbyWord() const {
    if (!closesLobbyWords_ || !inLobby_)
        return nullptr;
    const auto popups = driver().findAll<toolkit::MessageCallout>(&driver().stage().popUpLayer());
    return popups.empty() ? nullptr : std::dynamic_pointer_cast<online::GameServerError>(popups.back());
}

ElementPtr OnlinePlayer::firstJoinButton() const {
    const auto elements = driver().visibleElements();
    const auto button = std::ranges::find_if(
        elements, [](const auto& each) { return each->id().startsWith(SessionTable::BUTTON_JOIN); });
    return button == elements.end() ? nullptr : *button;
}

void OnlinePlayer::countMoves() {
    // Replacing the lifetime lets go of the previous count's listeners, so a second call starts
    // from zero without counting moves twice.
    counting_ = make<Lifetime>();
    movesCounted_ = 0;
    for (const auto& player : online::Session::instance()->playerSet().players()) {
        player->addEventListener(game::PlayerEvent::CARD_READY_TO_MOVE, counting_,
                                 [this](const game::PlayerEvent& event) { movesCounted_ += event.activity.isMove(); });
    }
}

bool OnlinePlayer::playToLastResult() {
    if (!playToEnd())
        return false;
    // Set before the wait below, so that withdrawn() no longer takes a withdrawal for a problem
    // and over() can accept it as an ending.
    atLastResult_ = true;
    const auto over = [this] {
        const ViewNavigator* navigator = ViewNavigator::current();
        const auto* screen = navigator ? navigator->activeViewAs<online::OnlineGameOver>() : nullptr;
        return screen && !screen->busy() && (screen->playAgainButton().enabled() || screen->playAgainWithdrawn());
    };
    // The advert on the way is closed, as any other pop-up that can be.
    for (int obstacle = 0; obstacle < MAX_OBSTACLES; ++obstacle) {
        if (!waitUntil([&] { return over() || wayOutOfPopup(); }))
            break;
        // The result goes first: when it is ready, a pop-up that is still open is left alone.
        if (over())
            return true;
        closePopup();
    }
    report("The last game's result screen neither offers to play again nor has withdrawn it.");
    return false;
}

void OnlinePlayer::readResult() {
    // The condition never holds, so the whole time passes. Failure pop-ups are not looked for
    // meanwhile, as this bypasses the member waitUntil.
    pace_.waitUntil([] { return false; }, READING_TIME);
}

bool OnlinePlayer::leaveSession() {
    driver().pressBack();
    if (waitUntil([] { return ViewNavigator::current()->length() == 1; }))
        return true;
    report("The result screen cannot be left.");
    return false;
}

bool OnlinePlayer::failed() {
    for (const auto& popup : driver().findAll<toolkit::MessageCallout>(&driver().stage().popUpLayer())) {
        // The lobby's word is left for enterSessionBy to close. Once a problem is known, later
        // pop-ups do not replace it.
        if (popup == lobbyWord() || !problem().isEmpty())
            continue;
        if (dynamic_cast<online::GameServerError*>(popup.get()) ||
            dynamic_cast<toolkit::ServerConnectionProblem*>(popup.get())) {
            told(popup->message());
            report(popup->message());
        }
    }
    return !problem().isEmpty();
}

bool OnlinePlayer::withdrawn() {
    const ViewNavigator* navigator = ViewNavigator::current();
    const auto* screen = navigator ? navigator->activeViewAs<online::OnlineGameOver>() : nullptr;
    // A weak pointer does not keep the old screen alive, and once that is gone it yields null, so
    // a new screen at the same address still counts as new.
    if (screen && screen->playAgainWithdrawn() && screen != withdrawnOn_.lock().get()) {
        withdrawnOn_ = screen->weak_from_this();
        std::cout << "play again withdrawn" << std::endl;
        if (!atLastResult_ && problem().isEmpty()) {
            withdrawnWhileDue_ = true;
            report(u"\"Play again\" has been withdrawn."_qs);
        }
    }
    // False for a withdrawal after the last game, which lets the wait go on.
    return !problem().isEmpty();
}

} // namespace fennick::tools
