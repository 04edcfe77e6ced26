// The base of tests that play on the game view, between a stand-in for the home screen and one for the result.
#pragma once

#include "accounts/Authentication.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/settings/SettingsKeys.h"
#include "game/cards/CommonRepository.h"
#include "game/log/GameLogging.h"
#include "game/players/PlayerSet.h"
#include "support/GameSettings.h"
#include "support/gui/ScriptedVideo.h"
#include "support/gui/StageFixture.h"
#include "table/bars/GameBar.h"
#include "table/controllers/GameMode.h"
#include "table/media/CardSoundSet.h"
#include "table/media/SoundLoader.h"
#include "table/play/Game.h"
#include "table/play/GameTable.h"
#include "tables/SampleTable.h"
#include "tables/TableCheck.h"
#include "tables/TablePlayer.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::test {

struct ResultView : display::View {};

// Subclasses call start() or enter() first; view(), skin() and bar() dereference the current game
// and need one on the stage.
class PlayFixture : public StageFixture {
protected:
    using Mode = table::GameMode;

    // The limit of undo tokens is set before the settings are loaded. The sounds are handed over
    // after settle(), which gives the loader time to fill its cache. Factories and advert type are
    // static, so every fixture sets them anew; the advert lambda holds a plain pointer to this
    // fixture and must not be called once it is gone.
    PlayFixture() : StageFixture({{360, 640}}) {
        accounts::UndoLastMoveSet::setMaxItems(3);
        loadGameSettings();
        loadLanguage();
        tools::loadCardDesign(*this);
        const auto loader = make<table::SoundLoader>();
        loader->startLoading();
        settle();
        table::CardSoundSet::initialize(loader->flushAllFromCache());

        Mode::factories().gameOverVsHuman = Mode::factories().gameOverVsNonHuman = display::viewFactory<ResultView>();
        toolkit::InterstitialAdHandler::setClassType([this](const QString& unit, display::Element& view) {
            adverts << unit;
            return make<Advert>(unit, view, *this);
        });
        navigator = show<display::ViewNavigator>();
        // This plain view stays at the bottom of the navigator. atHome() counts on it: a length of
        // 1 means that nothing lies above it.
        navigator->pushView<display::View>();
        settle();
    }

    // The options travel two ways: through the settings, and directly into the logging. A
    // continued game lets the logging determine them itself, and a game against a human gets them
    // through the settings alone. Both must be done before the navigation creates the game.
    void enter(Mode::Value mode, const game::GameOptions& options = {}) {
        options.exportToSettings();
        if (mode == Mode::CONTINUE_GAME_VS_NON_HUMAN)
            logging().determineGameOptions();
        else if (mode != Mode::START_GAME_VS_HUMAN)
            logging().gameOptions = options;
        Mode::navigateToGame(mode);
        settle();
    }

    /// Enters a game, and waits for the first card to be due.
    void start(Mode::Value mode = Mode::START_GAME_VS_NON_HUMAN, const game::GameOptions& options = {}) {
        enter(mode, options);
        awaitTurn();
    }

    // A failed ASSERT leaves this helper but not the test that called it, which then runs on.
    void awaitTurn() { ASSERT_TRUE(player.awaitTurn()) << player.problem().toStdString(); }

    /// Plays on until the move that is due passes a test, and returns that move.
    game::Move playUntil(const std::function<bool(const game::Move&)>& wanted) {
        // The wanted move is returned unplayed, so that a test can look at the table before it.
        // The loop also ends when no further turn comes, which the check of myTurn() tells apart.
        // It throws because ASSERT cannot be used in a function that returns a value.
        while (player.awaitTurn() && !wanted(player.nextMove()))
            player.play(player.nextMove());
        if (!player.myTurn())
            throw std::runtime_error("No such move came up. " + player.problem().toStdString());
        return player.nextMove();
    }

    // Each pass plays up to and including one move that ends the human's turn. The last
    // awaitTurn() lets the other players finish; with 0 turns it is all that happens.
    void playTurns(int turns) {
        for (int turn = 0; turn < turns; ++turn)
            player.play(playUntil(&game::Move::endsTurn));
        awaitTurn();
    }

    // Ask before the move is played, as the card itself is not yet counted: with a maximum of 12,
    // a pile of 11 gives 11 + 1 and passes. The index is used for a sequence once the move is
    // known to go to one.
    static bool completesPile(const game::Move& move) {
        return move.goesToSequence() &&
               game::CommonRepository::sequenceSet().getSequenceAt(move.toIndex)->numCards() + 1 ==
                   game::GameOptions::instance().maxSequenceCards();
    }

    /// Picks the move's card up and holds it over the target. Returns where the pointer is.
    QPointF hold(const game::Move& move) {
        // The pointer stays down; the test has to release it, normally at the returned point.
        const auto stroke = player.strokeOf(move);
        press(stroke.from);
        moveTo(stroke.to);
        return stroke.to;
    }

    /// The ids of the cards in every pile of the model. A hand's order does not count.
    static std::vector<std::vector<int>> piles() {
        std::vector<std::vector<int>> all;
        // An empty deck adds an empty list too, so a pile keeps its index and two snapshots can be
        // compared directly.
        const auto add = [&](const game::Deck& deck) {
            std::ranges::transform(deck.cards(), std::back_inserter(all.emplace_back()), &game::Card::id);
        };
        add(game::CommonRepository::talon());
        for (int index = 0; index < game::SequenceSet::MAX_SEQUENCES; ++index)
            add(*game::CommonRepository::sequenceSet().getSequenceAt(index));
        for (const auto& each : game::PlayerSet::instance().players()) {
            add(each->repository.handCards);
            // Sorts the hand that was just added, so this has to come before the reserve is
            // appended.
            std::ranges::sort(all.back());
            add(each->repository.reserve);
            std::ranges::for_each(each->repository.helpDecks, add);
        }
        return all;
    }

    static table::Game& view() { return *tools::TablePlayer::game(); }
    static table::GameSkin& skin() { return view().table().skin(); }
    static const table::PlayerSkin& ownSkin() { return skin().playerSkins().front(); }
    static table::GameBar& bar() { return *view().table().bar(); }
    static game::RanvelPlayer& active() { return *game::PlayerSet::instance().activePlayer(); }
    static game::GameLogging& logging() { return game::GameLogging::instance(); }
    static accounts::UndoLastMoveSet& tokens() { return accounts::Authentication::userAccount().undoLastMoveSet; }
    // Empty if the table shows what the model holds, otherwise one difference per line.
    static QString differences() { return tools::differencesFromModel(skin()).join(u'\n'); }
    [[nodiscard]] bool atHome() const { return navigator->length() == 1 && !player.game(); }

    static void spendTokensBut(unsigned left) {
        // Tokens are never added: with 3 in stock and 1 to be left two are removed, with 0 in
        // stock nothing happens.
        while (tokens().numItems() > left)
            tokens().removeItem();
    }

    std::shared_ptr<display::ViewNavigator> navigator;
    tools::TablePlayer player{*this};
    /// The placements that were asked for.
    QStringList adverts;
    /// If set, an advert lasts until the test runs endAdvert.
    bool holdAdverts = false;
    // Replaced by every advert that is shown, so it ends the latest one.
    Task<> endAdvert;

private:
    struct Advert : toolkit::InterstitialAdHandler {
        Advert(const QString& unit, display::Element& view, PlayFixture& fixture)
            : InterstitialAdHandler(unit, view), test(fixture) {}
        // The completion is stored first, then run within this same call unless adverts are held.
        // By default an advert is therefore over before the caller continues.
        void showOrIgnoreAd() override {
            taskBeforeLoading();
            test.endAdvert = taskCompletion;
            if (!test.holdAdverts)
                taskCompletion();
        }
        PlayFixture& test;
    };
};

} // namespace fennick::test
