/*
 * Plays short games, saves their log as XML and checks what a later start makes of the file. save
 * writes the current log, while resumeFrom writes a given document and resumes from it. The tests
 * on bookings swap in FullDisk to refuse writes, and use restart to check that an ended game is
 * held either by the score record or by the saved file. The last tests damage the log and expect a
 * failed restore or a table that can be played on.
 */
#include "foundation/settings/SaveFailures.h"
#include "foundation/settings/XMLFile.h"
#include "game/GameFixture.h"
#include "platform/Files.h"
#include "support/GameSettings.h"

#include <QFile>

#include <random>

namespace fennick::game {
namespace {

using foundation::XmlDocument;
using foundation::XmlElement;
using foundation::XMLFile;

// The options stand before the log entries in the document, so log entry i is element 6 + i.
constexpr int NUM_OPTION_ELEMENTS = 6;

class SavedGameTest : public test::Fixture {
protected:
    static void save() { ASSERT_TRUE(logging().exportGameOptionsAndActivities()); }

    static std::shared_ptr<ScreenlessGame> resumeFrom(const XmlDocument& document) {
        XMLFile(GameLogging::FILE_PATH).write(document);
        return ScreenlessGame::resume(1);
    }

    static void set(XmlElement& element, const QString& name, const QString& value) {
        std::ranges::find(element.attributes, name, &std::pair<QString, QString>::first)->second = value;
    }

    /// A game of many clearings and a refill, as a document.
    static XmlDocument longGame() {
        // The log lives in its singleton and not in the game object, so it can still be read after
        // this statement.
        ScreenlessGame::deal({.numReserveCards = 30}, 777)->playRounds(25);
        return logging().toXml();
    }

    // Option elements have no type attribute and are passed over. The result is used without a
    // check, so the log must hold an entry of the type.
    static auto firstEntryOf(XmlDocument& document, ActivityType type) {
        return std::ranges::find(document.elements, QString::number(static_cast<int>(type)),
                                 [](const XmlElement& element) { return element.attribute("type"); });
    }

    /// Reads the settings and the device's record again, as a new start of the app would.
    static void restart() {
        test::loadGameSettings();
        accounts::PendingOfflineScore::instantiateAndRestoreFromDevice(2, 4);
    }

    static void freeDisk() {
        platform::processWide<platform::ServiceSlot<platform::FileWriter>>().implementation.reset();
    }

    QString path = XMLFile(GameLogging::FILE_PATH).path();
};

TEST_F(SavedGameTest, FileFormat) {
    layOutEmptyTable();
    logging().gameOptions = {.numPlayers = 3, .numReserveCards = 15, .descendingSequences = true, .numCardsPerHand = 0};
    logging().add({TALON_IS_FILLED, takeCard(5)});
    // The flag is written only where it is true, so the entry before this one has no such
    // attribute in the file. The first card of rank 1 in the deposit has id 0.
    logging().add({PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, takeCard(1), 1, 2, 3, true});
    save();
    EXPECT_EQ(QString(platform::readFile(storage.filePath("logging/game_logging.xml")).value()), R"(<root>
  <numberOfPlayers value="3"/>
  <descendingSequences value="true"/>
  <numberOfReserveCards value="15"/>
  <placingJokerOnTopOfJoker value="false"/>
  <kingAsJoker value="true"/>
  <numberOfCards value="0"/>
  <log index="0" type="0" playerIndex="-1" cardId="4" fromIndex="-1" toIndex="-1"/>
  <log index="1" type="5" playerIndex="1" cardId="0" fromIndex="2" toIndex="3" completedSequenceWithJoker="true"/>
</root>)");
}

TEST_F(SavedGameTest, OnlyAWellFormedFileWithValidOptionsAndEntriesIsASavedGame) {
    EXPECT_FALSE(GameLogging::hasLogEntries());
    logging().determineGameOptions();
    EXPECT_EQ(logging().gameOptions.numPlayers, 0);

    ScreenlessGame::deal({}, 777);
    save();
    EXPECT_TRUE(GameLogging::hasLogEntries());
    EXPECT_TRUE(GameLogging::modificationDate().isValid());

    const auto good = platform::readFile(path).value();
    // The spoiled copies have a cut-off end, no players or no reserve cards. The last pattern
    // matches the reserve alone, as the number of cards is 52.
    for (const auto& bad : {good.chopped(3), QByteArray(good).replace(R"(Players value="2")", R"(Players value="0")"),
                            QByteArray(good).replace(R"(Cards value="20")", R"(Cards value="0")")}) {
        platform::writeFile(path, bad);
        EXPECT_FALSE(GameLogging::hasLogEntries());
    }

    logging().reset();
    save();
    EXPECT_FALSE(GameLogging::hasLogEntries());
}

/// Refuses the writes of the files whose paths hold the text.
struct FullDisk final : platform::FileWriter {
    explicit FullDisk(QString fullFor) : fullFor(std::move(fullFor)) {}
    std::optional<QString> replace(const QString& path, const QByteArray& content) override {
        // Noted before the refusal, so that refused writes are counted as well.
        attempts.push_back(path);
        if (path.contains(fullFor))
            return "No space left on device";
        return device->replace(path, content);
    }
    QString fullFor;
    /// The paths of the files that it was asked to write.
    QStringList attempts;
    std::unique_ptr<platform::FileWriter> device = makeDefault();
};

TEST_F(SavedGameTest, AnEndedGameIsBookedFirstAndThenNeverContinued) {
    // Each row gives the place that refuses writes and what must follow. In the second the booking
    // is stored but the log cannot be overwritten, so its file is removed. In the third the
    // booking is not stored, and the file has to stay.
    const struct {
        const char* fullFor;
        bool stored;
        bool fileExists;
    } disks[] = {{"nothing", true, true}, {"logging/", true, false}, {"", false, true}};
    for (int seed = 1; const auto& [fullFor, stored, fileExists] : disks) {
        SCOPED_TRACE(fullFor);
        restart();
        QFile::remove(path);
        ScreenlessGame::deal({.numPlayers = 3}, seed++)->playRounds(2);
        save();
        std::vector<foundation::SavedFile> told;
        foundation::SaveFailures::staticEventDispatcher().addEventListener(
            foundation::SaveFailures::FAILED, owner,
            [&](const foundation::SaveFailureEvent& event) { told.push_back(event.file); });

        // The disk fills up only after the save, so that the booking meets the first refusal.
        if (QString(fullFor) != "nothing")
            replaceService<platform::FileWriter, FullDisk>(fullFor);
        const auto booking = logging().bookAndEmpty({.numPlayers = 3, .points = 7});
        EXPECT_EQ(booking.stored, stored);
        EXPECT_EQ(QFile::exists(path), fileExists);
        EXPECT_FALSE(GameLogging::hasLogEntries());
        EXPECT_EQ(accounts::PendingOfflineScore::instance().gamesAt(1).won, 1U);
        EXPECT_EQ(told.size(), QString(fullFor) == "nothing" ? 0U : 1U);

        // After a restart the device holds the game in exactly one of the two places.
        freeDisk();
        // The listener writes to a vector of this pass, so it has to go before the vector does.
        foundation::SaveFailures::staticEventDispatcher().removeEventListeners(owner.get());
        restart();
        EXPECT_EQ(GameLogging::hasLogEntries(), !stored);
        EXPECT_EQ(accounts::PendingOfflineScore::instance().totalGames(), stored ? 1U : 0U);
        accounts::PendingOfflineScore::instance().resetAndStoreToDevice();
    }
}

TEST_F(SavedGameTest, WhileABookingIsNotStoredTheSavedGameItCameFromStays) {
    // How full the disk still is when the next game is saved.
    const struct {
        const char* fullFor;
        bool saved;
    } disks[] = {{"nothing", true}, {"settings/", false}, {"", false}};
    for (int seed = 1; const auto& [fullFor, saved] : disks) {
        SCOPED_TRACE(fullFor);
        restart();
        ScreenlessGame::deal({.numPlayers = 3}, seed++)->playRounds(2);
        save();
        // While the booking is not on the disk, these bytes are the only stored trace of the ended
        // game.
        const QByteArray ended = platform::readFile(path).value();
        replaceService<platform::FileWriter, FullDisk>("");
        ASSERT_FALSE(logging().bookAndEmpty({.numPlayers = 3, .points = 7}).stored);

        replaceService<platform::FileWriter, FullDisk>(fullFor);
        std::vector<foundation::SavedFile> told;
        foundation::SaveFailures::staticEventDispatcher().addEventListener(
            foundation::SaveFailures::FAILED, owner,
            [&](const foundation::SaveFailureEvent& event) { told.push_back(event.file); });
        ScreenlessGame::deal({}, seed++)->playRounds(1);
        for (int turn = 0; turn < 2; ++turn)
            EXPECT_EQ(logging().exportGameOptionsAndActivities(), saved);
        // An export has to store the waiting booking first. Where that fails, the old file stays
        // even if its own folder has room, as in the second row. Otherwise a restart would lose
        // the ended game.
        EXPECT_EQ(platform::readFile(path).value() == ended, !saved);
        EXPECT_EQ(GameLogging::hasLogEntries(), saved);
        // The settings have been told already, when the game ended.
        EXPECT_EQ(told, saved ? std::vector<foundation::SavedFile>{} : std::vector{foundation::SavedFile::GAME});
        // Nor does a failed restore of another game take it away.
        logging().emptySavedGame();
        EXPECT_EQ(platform::readFile(path).value() == ended, !saved);

        freeDisk();
        foundation::SaveFailures::staticEventDispatcher().removeEventListeners(owner.get());
        restart();
        EXPECT_EQ(GameLogging::hasLogEntries(), !saved);
        EXPECT_EQ(accounts::PendingOfflineScore::instance().totalGames(), saved ? 1U : 0U);
        accounts::PendingOfflineScore::instance().resetAndStoreToDevice();
    }
}

TEST_F(SavedGameTest, AnUnstoredBookingIsStoredAgainEveryFewSecondsUntilItIsHeld) {
    restart();
    ScreenlessGame::deal({.numPlayers = 3}, 1)->playRounds(2);
    save();
    const int idle = clock.pendingTasks();
    auto* disk = &replaceService<platform::FileWriter, FullDisk>("");
    ASSERT_FALSE(logging().bookAndEmpty({.numPlayers = 3, .points = 7}).stored);

    // Takes the pointer by reference, so that after a replacement it counts on the new writer,
    // whose list starts empty.
    const auto settingsWrites = [&disk] {
        return static_cast<int>(std::ranges::count_if(disk->attempts, [](const QString& path) {
            return path.endsWith(foundation::SettingsKeys::SETTINGS_FILE);
        }));
    };
    clock.advance(GameLogging::STORE_AGAIN_INTERVAL - 1ms);
    EXPECT_EQ(settingsWrites(), 1) << "again too soon";
    // The clock stands 1 ms before the first retry, so each step passes exactly one. With an
    // interval T, the first step goes from T - 1 ms to 2T - 1 ms.
    for (int retry = 1; retry <= 2; ++retry) {
        clock.advance(GameLogging::STORE_AGAIN_INTERVAL);
        EXPECT_EQ(settingsWrites(), 1 + retry);
    }
    EXPECT_TRUE(logging().bookingUnstored());

    disk = &replaceService<platform::FileWriter, FullDisk>("nothing");
    clock.advance(GameLogging::STORE_AGAIN_INTERVAL);
    EXPECT_EQ(settingsWrites(), 1);
    EXPECT_FALSE(logging().bookingUnstored());
    EXPECT_EQ(clock.pendingTasks(), idle) << "a timer runs on";
    clock.advance(3 * GameLogging::STORE_AGAIN_INTERVAL);
    EXPECT_EQ(settingsWrites(), 1);

    restart();
    EXPECT_FALSE(GameLogging::hasLogEntries());
    EXPECT_EQ(accounts::PendingOfflineScore::instance().totalGames(), 1U);
}

TEST_F(SavedGameTest, AFirstTurnOfOnlyADiscardCanBeContinued) {
    const auto game = ScreenlessGame::deal({}, 777);
    ASSERT_EQ(activeSeat(), 1);
    game->playRounds(1);
    const auto before = TablePicture::take();
    // This discard ends the turn. Resuming takes it back, so the picture from before it must
    // return, with seat 0 to move.
    seat(0).discardHandCardToHelpDeck(2, 0);
    save();

    ASSERT_TRUE(ScreenlessGame::resume(1));
    EXPECT_EQ(TablePicture::take(), before);
    EXPECT_EQ(PlayerSet::instance().playerWhoStarts, 1);
}

TEST_F(SavedGameTest, TheTrimKeepsAClearingWithItsMoveAndDropsTheComputersTurns) {
    const auto game = ScreenlessGame::deal({.numPlayers = 3, .numReserveCards = 30}, 5);
    // Plays until seat 0 has just completed a pile and is still to move, so that the last entry
    // belongs to a clearing.
    while (activeSeat() != 0 || logging().log().back().type != SEQUENCE_IS_CLEARED) {
        ASSERT_FALSE(game->over());
        game->playMove();
    }
    const auto before = TablePicture::take();
    const auto logSize = logging().log().size();
    game->play(discard(0, 0));
    // Seat 1 plays its whole turn. Resuming has to drop that turn and the discard before it, yet
    // keep the clearing.
    while (activeSeat() == 1)
        game->playMove();
    save();

    ASSERT_TRUE(ScreenlessGame::resume(1));
    EXPECT_EQ(TablePicture::take(), before);
    EXPECT_EQ(logging().log().size(), logSize);
}

TEST_F(SavedGameTest, ALogCutAnywhereInARefillGoesBackToAMove) {
    auto document = longGame();
    const auto& log = logging().log();
    // The search starts at the first move, so that it finds a refill during play and not a filling
    // of the talon before it.
    const auto refill =
        std::ranges::find(std::ranges::find_if(log, &Activity::isMove), log.end(), TALON_IS_FILLED, &Activity::type);
    ASSERT_NE(refill, log.end());
    // Keeps the options, the entries before the refill and three of its own, so that the cut falls
    // inside it.
    document.elements.resize(NUM_OPTION_ELEMENTS + (refill - log.begin()) + 3);

    ASSERT_TRUE(resumeFrom(document));
    EXPECT_EQ(activeSeat(), 0);
    EXPECT_TRUE(tableIsConsistent());
}

TEST_F(SavedGameTest, AnEntryThatDoesNotFitFailsTheRestore) {
    const auto good = longGame();
    ASSERT_TRUE(resumeFrom(good));
    int aborts = 0;
    const auto expectAbort = [&](const XmlDocument& document) {
        XMLFile(GameLogging::FILE_PATH).write(document);
        layOutEmptyTable(logging().gameOptions);
        seat(1).isHuman = false;
        aborts = 0;
        PlayerSet::instance().addEventListener(GameEvent::RESTORING_THE_GAME_ABORT, owner, [&] { ++aborts; });
        PlayerSet::instance().addEventListener(GameEvent::GAME_IS_READY, owner, [] { ADD_FAILURE() << "restored"; });
        logging().restoreGame();
        EXPECT_EQ(aborts, 1);
    };

    // Some values are readable but wrong at that spot, such as card 100 or seat 2 in a game of
    // two. Others cannot be read, such as x for a type.
    const std::pair<const char*, const char*> damages[] = {
        {"cardId", "100"}, {"cardId", "156"},    {"cardId", ""},     {"type", "8"},
        {"type", "x"},     {"playerIndex", "2"}, {"fromIndex", "5"}, {"toIndex", "5"},
    };
    // Each type from 0 to 7 gets each damage, which makes 64 restores. The long game has to hold
    // an entry of every one of these types.
    for (int type = 0; type <= 7; ++type) {
        for (const auto& [name, value] : damages) {
            SCOPED_TRACE(testing::Message() << "type " << type << ", " << name << '=' << value);
            auto document = good;
            set(*firstEntryOf(document, ActivityType{type}), name, value);
            expectAbort(document);
        }
    }
}

TEST_F(SavedGameTest, AMoveAgainstTheRuleOrAMissingClearingFailsTheRestore) {
    ScreenlessGame::deal({}, 777)->playRounds(1);
    const auto card = seat(0).repository.handCards.getCardAtTop();
    // The card does lie on top of the hand, at place 4, so the added entry breaks only the rule of
    // the pile.
    ASSERT_FALSE(seat(0).handCardMatchesSequence(4, 3));
    logging().add({PLAYER_DISCARDS_HANDCARD_TO_SEQUENCE, card, 0, 4, 3});
    EXPECT_FALSE(resumeFrom(logging().toXml()));

    const auto game = ScreenlessGame::deal({.numReserveCards = 30}, 777);
    while (activeSeat() != 0 || logging().log().back().type != SEQUENCE_IS_CLEARED)
        game->playMove();
    auto document = logging().toXml();
    // The log ends with the twelve entries of the clearing. With 1 to 11 taken off it is cut
    // short, and with 12 the completing move has no clearing at all.
    for (int missing = 1; missing <= 12; ++missing) {
        document.elements.pop_back();
        EXPECT_FALSE(resumeFrom(document)) << missing;
    }
}

TEST_F(SavedGameTest, AMutatedFileGivesAPlayableTableOrFails) {
    ScreenlessGame::deal({.numReserveCards = 10, .descendingSequences = true}, 3)->playRounds(7);
    const auto good = logging().toXml();
    // The seed is fixed and the standard defines the output of this generator, so a failing round
    // can be repeated.
    std::mt19937 random(1);
    int restored = 0;
    constexpr int NUM_MUTATIONS = 400;
    for (int round = 0; round < NUM_MUTATIONS; ++round) {
        auto document = good;
        auto& elements = document.elements;
        // Near the end a change has the best chance to go unnoticed.
        const auto pick = [&] { return elements.end() - 1 - random() % (round % 2 ? elements.size() : 30); };
        // Even rounds pick among the last 30 elements, odd ones in the whole document, options
        // included. An offset of 0 is the last element.
        const auto element = pick();
        switch (random() % 5) {
        case 0:
            elements.erase(element, elements.end());
            break;
        case 1:
            elements.erase(element);
            break;
        case 2:
            elements.insert(pick(), XmlElement(*element));
            break;
        case 3:
            std::iter_swap(element, pick());
            break;
        default:
            auto& attribute = element->attributes[random() % element->attributes.size()];
            // The new value lies between -2 and 7. The cast comes before the subtraction, since 0
            // - 2 would wrap in unsigned arithmetic.
            attribute.second = QString::number(static_cast<int>(random() % 10) - 2);
        }

        const auto game = resumeFrom(document);
        if (!game)
            continue;
        SCOPED_TRACE(round);
        ++restored;
        ASSERT_TRUE(tableIsConsistent());
        ASSERT_EQ(activeSeat(), 0);
        logging().undoLastActivity();
        ASSERT_TRUE(tableIsConsistent());
        game->playRounds(2);
        ASSERT_TRUE(tableIsConsistent());
    }
    // More than 40 and fewer than 360 of the 400 must be restored. Outside these bounds the
    // mutations would be too harsh or too mild to test both outcomes.
    EXPECT_GT(restored, NUM_MUTATIONS / 10);
    EXPECT_LT(restored, NUM_MUTATIONS * 9 / 10);
}

} // namespace
} // namespace fennick::game
