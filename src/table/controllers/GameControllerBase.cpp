/*
 * Runs the steps of a game that do not depend on the kind of opponent: making the players, wiring
 * the bar, starting, passing the turn and leaving. Subclasses fill in createPlayer() and may
 * override hooks such as deal() and onExit(). The view is held weakly, so the steps that need it
 * do nothing once it has gone.
 */
#include "table/controllers/GameControllerBase.h"

#include "foundation/settings/SettingsKeys.h"
#include "game/cards/FennickCardController.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "platform/core/ProcessWide.h"
#include "table/bars/GameBar.h"
#include "table/looks/PlayerLookSet.h"
#include "table/media/CardSoundSet.h"

namespace fennick::table {

using namespace game;
using foundation::Settings;
using foundation::SettingsKeys;

namespace {

// Owns the controller for the whole process, so it lives on after its game until setInstance()
// replaces it.
struct RunningController {
    std::shared_ptr<GameControllerBase> controller;
};

/// Returns whether the sound is muted now.
bool toggleSound() {
    const bool muted = !Settings::get(SettingsKeys::MUTE_SOUND);
    CardSoundSet::setMutedSound(muted);
    Settings::set(SettingsKeys::MUTE_SOUND, muted);
    Settings::storeToDevice();
    return muted;
}

} // namespace

GameControllerBase* GameControllerBase::instance() {
    return processWide<RunningController>().controller.get();
}

void GameControllerBase::setInstance(std::shared_ptr<GameControllerBase> controller) {
    processWide<RunningController>().controller = std::move(controller);
}

void GameControllerBase::initializeCardsDependingOnGameOptions(bool) {
    FennickCardController::instantiate(GameOptions::instance());
}

// A restart keeps the players and resets their cards and decks; otherwise new players are made,
// which also labels their seats.
void GameControllerBase::initializeGameEnvironment(bool restartGame) {
    CommonRepository::initialize(GameOptions::instance(), initialInt());
    if (restartGame)
        PlayerSet::instance().resetCardsAndDecks();
    else
        PlayerSet::instantiate(createAllPlayers());
}

PlayerSet::Players GameControllerBase::createAllPlayers() {
    PlayerSet::Players players;
    for (int order = 0; order < GameOptions::instance().numPlayers; ++order)
        players.push_back(createPlayer(order));
    return players;
}

void GameControllerBase::labelSeat(int order, const QString& playerName, toolkit::Symbol symbol) {
    PlayerLook& look = PlayerLookSet::activePlayerLooks().at(order);
    look.playerName = playerName;
    look.symbol = toolkit::Symbols::picture(symbol);
}

std::shared_ptr<GameBar> GameControllerBase::createGameBar() {
    return make<GameBar>();
}

std::shared_ptr<GameBar> GameControllerBase::newInstanceOfGameBar() {
    auto bar = createGameBar();
    bar->backItem().onClick(this, &GameControllerBase::abortGame);
    MuteItem& mute = bar->muteItem();
    // The item is the receiver of its own click, and the lambda refers to it by reference rather
    // than owning it.
    mute.onClick(&mute, [&mute] { mute.updateSymbolAndText(toggleSound()); });
    return bar;
}

// The flags are set before deal(), so that the logging switch already applies to the dealing.
void GameControllerBase::startGame() {
    aborted_ = false;
    GameLogging::instance().enabled = withLogging();
    deal();
}

void GameControllerBase::deal() {
    PlayerSet::instance().getPlayerAt(0)->fillReserveFromTalon();
}

// The next player is activated before the view is told, so the view finds the new player active.
// Without a view the turn does not pass.
void GameControllerBase::changeActivePlayer() {
    if (IGameView* view = activeView()) {
        PlayerSet::instance().activateNextPlayer();
        view->changeActivePlayer();
    }
}

void GameControllerBase::abortGame() {
    if (IGameView* view = activeView())
        view->openAbortOrContinueGame();
}

void GameControllerBase::exitGame(bool aborted) {
    // The locked pointer keeps the view alive through onExit(), which the raw pointer of
    // activeView() would not do. Without a view, even aborted_ stays unchanged.
    if (const auto view = activeView_.lock()) {
        aborted_ = aborted;
        onExit();
        view->prepareExit();
    }
}

} // namespace fennick::table
