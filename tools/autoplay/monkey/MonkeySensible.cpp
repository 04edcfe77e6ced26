// The monkey's steps that get it somewhere.

#include "ads/house/HouseAdvert.h"
#include "autoplay/monkey/Dice.h"
#include "autoplay/monkey/Inspection.h"
#include "autoplay/monkey/Launch.h"
#include "autoplay/monkey/Monkey.h"
#include "home/HomeScreen.h"
#include "home/PlayButton.h"
#include "online/chat/Chat.h"
#include "online/lobby/SessionTable.h"
#include "online/lobby/StartOnlineGame.h"
#include "online/results/OnlineGameOver.h"
#include "online/session/Session.h"
#include "screens/account/FormActivateAccount.h"
#include "screens/account/FormUserAccount.h"
#include "table/bars/GameBarItems.h"
#include "tables/TablePlayer.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/CloseButton.h"

namespace fennick::tools {

using namespace display;
using game::GameOptions;
using test_server::Account;

namespace {

constexpr int SECONDS_OF_ADVERT = 5;

template <class Screen>
bool shows() {
    return ViewNavigator::current()->activeViewAs<Screen>() != nullptr;
}

/// For the form that is shown: a new account, the youngest, or any that is no guest's.
Account accountForForm(const test_server::Database& database, Dice& dice) {
    if (shows<screens::FormUserAccount>()) {
        const QString name = u"monkey%1"_qs.arg(database.lastAccountId);
        return {.email = name + "@example.test", .userName = name};
    }
    std::vector<const Account*> known;
    for (const auto& [id, account] : database.accounts) {
        if (!account.guest && !account.userName.startsWith("Peer"))
            known.push_back(&account);
    }
    // With no such account yet, the form is filled with the default values of an Account.
    if (known.empty())
        return {};
    // The condition covers both tests: the activation form gets the last account without a roll of
    // the dice, other forms get it in three of ten cases and otherwise draw from all.
    return *(shows<screens::FormActivateAccount>() || dice.chance(0.3) ? known.back() : dice.oneOf(known));
}

// Goes by the class of the field. A field of none of these classes gets the user name.
QString entryFor(const toolkit::FormTextInput* field, const Account& account) {
    if (dynamic_cast<const toolkit::EmailTextInput*>(field))
        return account.email;
    if (dynamic_cast<const toolkit::PasswordTextInput*>(field))
        return account.password;
    if (dynamic_cast<const toolkit::ActivationCodeTextInput*>(field))
        return account.activationCode;
    return account.userName;
}

/// The button that starts a game or joins a session, or null.
ElementPtr wayIntoGame(const StageDriver& driver) {
    // Takes the first enabled match in the order of findAll(). chooseSensible() only tests the
    // result, and enterGame() looks the button up afresh.
    for (const auto& button : driver.findAll<toolkit::BitmapButton>()) {
        if (!button->enabled())
            continue;
        if (dynamic_cast<toolkit::PlayNowButton*>(button.get()) ||
            dynamic_cast<toolkit::PlayAgainButton*>(button.get()) ||
            button->id().startsWith(online::SessionTable::BUTTON_JOIN))
            return button;
    }
    return nullptr;
}

} // namespace

// Goes from the most pressing case to the least, and the first that returns wins. A case whose
// roll fails falls through to the next. An account form, for example, is filled in four times out
// of ten, and otherwise the later cases have their turn.
Monkey::Action Monkey::chooseSensible() {
    constexpr Action TAP{"tap a control", &Monkey::tapControl};
    constexpr Action WAIT{"be patient", &Monkey::bePatient};

    // An open pop-up comes before all else, even before the player's own turn at the table.
    if (const auto popup = openPopup(driver_)) {
        if (dynamic_cast<online::Chat*>(popup.get()) && dice_.chance(0.5))
            return {"chat", &Monkey::chat};
        return {"answer the pop-up", &Monkey::answerPopup};
    }
    if (keepsUserWaiting(driver_))
        return dice_.chance(0.8) ? WAIT : Action{"wait a moment", &Monkey::waitAMoment};
    if (TablePlayer::myTurn())
        return dice_.chance(0.9) ? Action{"play a move", &Monkey::playMove}
                                 : Action{"use the bar", &Monkey::useGameBar};
    if (shows<screens::AccountForm>() && dice_.chance(0.4))
        return {"fill in the form", &Monkey::fillInForm};
    if (shows<home::HomeScreen>() && dice_.chance(0.2))
        return {"head for a short game", &Monkey::headForShortGame};
    const bool inLobby = shows<online::StartOnlineGame>();
    // The dice come first, so the search for a button is skipped when the roll fails. The lobby
    // more than doubles the chance, from 0.3 to 0.7.
    if (dice_.chance(inLobby ? 0.7 : 0.3) && wayIntoGame(driver_))
        return {"enter a game", &Monkey::enterGame};
    // Reached if no game was entered above. From here a joined session is waited for, so neither
    // back nor a stray tap follows in the lobby.
    if (online::Session::joined() && inLobby)
        return WAIT;
    if (dice_.chance(0.05))
        return {"press back", &Monkey::pressBack};
    // In the lobby and after an online game, three of four steps wait and one taps. Elsewhere four
    // of five tap.
    return dice_.chance(inLobby || shows<online::OnlineGameOver>() ? 0.75 : 0.2) ? WAIT : TAP;
}

void Monkey::answerPopup() {
    // The cast gives null for any other pop-up, which is then answered by tapping one of its
    // controls.
    const auto advert = std::dynamic_pointer_cast<ads::HouseAdvert>(openPopup(driver_));
    // Some pop-ups enable their button only after a while.
    if (!advert)
        return anyControl() ? tapControl() : pass(1s);
    // Counts from 0 up to and including 5, which makes six passes of a second, one more than the
    // constant says.
    for (int second = 0; second <= SECONDS_OF_ADVERT; ++second)
        pass(1s);
    scrollToAndTap(shared(&advert->closeButton()));
}

void Monkey::playMove() {
    letGo();
    // Letting go of a held pointer can itself change what happens at the table, so the turn is
    // checked again before a move is asked for.
    if (!TablePlayer::myTurn())
        return;
    // The move is made as a drag across the window, so it takes the same way through the app as a
    // player's hand.
    const TablePlayer::Stroke stroke = TablePlayer::strokeOf(TablePlayer::nextMove());
    driver_.drag(stroke.from, stroke.to);
}

void Monkey::useGameBar() {
    auto items = driver_.findAll<toolkit::MenuItem>();
    // Leaves out the item that leads back, so this step picks among the bar's other items.
    std::erase_if(items, [](const auto& item) { return dynamic_cast<table::BackItem*>(item.get()) != nullptr; });
    scrollToAndTap(dice_.oneOf(items));
}

void Monkey::headForShortGame() {
    // The settings are written before the button is tapped. The 2 is listed twice, so two players
    // come up more often than three or four.
    GameOptions{.numPlayers = dice_.oneOf({2, 2, 3, 4}),
                .numReserveCards = GameOptions::MIN_RESERVE_CARDS,
                .descendingSequences = dice_.chance(0.5),
                .placingJokerOnTopOfJoker = dice_.chance(0.5),
                .kingAsJoker = dice_.chance(0.7),
                .numCardsPerHand = dice_.oneOf({GameOptions::MIN_CARDS_PER_HAND, GameOptions::MAX_CARDS_PER_HAND})}
        .exportToSettings();
    // The last leads to the games online and on one device.
    if (const auto buttons = driver_.findAll<home::PlayButton>(); !buttons.empty())
        scrollToAndTap(dice_.chance(0.8) ? buttons.back() : buttons.front());
}

void Monkey::enterGame() {
    scrollToAndTap(wayIntoGame(driver_));
}

void Monkey::fillInForm() {
    // One account serves all fields, so that the email and the password entered belong together.
    const Account account = accountForForm(launch_.server.data().database, dice_);
    for (const auto& field : driver_.findAll<toolkit::FormTextInput>())
        enter(*field, entryFor(field.get(), account));
    // The form's main button is its first.
    scrollToAndTap(driver_.find<Button>(ViewNavigator::current()->activeView()));
}

void Monkey::chat() {
    // The text field may be missing, and then only the button is tapped.
    if (const auto field = driver_.find<TextArea>())
        enter(*field, "Good luck!");
    scrollToAndTap(driver_.find<toolkit::SendMessageButton>());
}

// Selecting everything first makes the pasted text replace what the field holds. Without it, a
// second visit would add to the earlier entry.
void Monkey::enter(Element& field, const QString& text) {
    field.setFocus();
    driver_.pressKey(Qt::Key_A, Qt::ControlModifier);
    driver_.paste(text);
}

} // namespace fennick::tools
