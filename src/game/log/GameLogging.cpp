#include "game/log/GameLogging.h"

#include "foundation/settings/SaveFailures.h"
#include "foundation/settings/SettingsKeys.h"
#include "foundation/settings/XMLFile.h"
#include "game/cards/CommonRepository.h"
#include "game/log/RestoringTheGame.h"
#include "game/log/UndoingTheLastActivity.h"
#include "platform/core/ProcessWide.h"
#include "platform/core/Timer.h"

#include <QCryptographicHash>
#include <QFile>

namespace fennick::game {

namespace {

using accounts::FinishedGame;
using accounts::PendingOfflineScore;
using foundation::SavedFile;
using foundation::SaveFailures;
using foundation::Settings;
using foundation::SettingsKeys;
using foundation::XmlDocument;
using foundation::XmlElement;
using foundation::XMLFile;

const QString ENTRY = u"log"_qs;
const QString INDEX = u"index"_qs;
const QString TYPE = u"type"_qs;
const QString PLAYER_INDEX = u"playerIndex"_qs;
const QString CARD_ID = u"cardId"_qs;
const QString FROM_INDEX = u"fromIndex"_qs;
const QString TO_INDEX = u"toIndex"_qs;
const QString COMPLETED_WITH_JOKER = u"completedSequenceWithJoker"_qs;
const QString FLAG_SET = u"true"_qs;

XmlElement elementOf(const Activity& activity, int index) {
    XmlElement element{ENTRY,
                       {{INDEX, QString::number(index)},
                        {TYPE, QString::number(static_cast<int>(activity.type))},
                        {PLAYER_INDEX, QString::number(activity.playerIndex)},
                        {CARD_ID, QString::number(activity.card->id())},
                        {FROM_INDEX, QString::number(activity.fromIndex)},
                        {TO_INDEX, QString::number(activity.toIndex)}}};
    if (activity.completedSequenceWithJoker)
        element.attributes.emplace_back(COMPLETED_WITH_JOKER, FLAG_SET);
    return element;
}

/// What is no number must not pass for 0, which is a type, a seat, a card and a pile.
int numberOf(const XmlElement& element, const QString& attribute) {
    bool isNumber = false;
    const int number = element.attribute(attribute).toInt(&isNumber);
    return isNumber ? number : INDEX_OUT_OF_RANGE;
}

Activity createFromXml(const XmlElement& element) {
    return {.type = static_cast<ActivityType>(numberOf(element, TYPE)),
            .card = CommonRepository::deposit().findCardInInitialDeck(numberOf(element, CARD_ID)),
            .playerIndex = numberOf(element, PLAYER_INDEX),
            .fromIndex = numberOf(element, FROM_INDEX),
            .toIndex = numberOf(element, TO_INDEX),
            .completedSequenceWithJoker = element.attribute(COMPLETED_WITH_JOKER) == FLAG_SET};
}

/// Hands over the entries and returns the options. Nothing if the file is missing or malformed, or if no game can be
/// played by its options.
std::optional<GameOptions> readSavedGame(const foundation::XmlVisitor& takeEntry) {
    XmlDocument head;
    const bool wellFormed = XMLFile(GameLogging::FILE_PATH).scan([&](const XmlElement& element) {
        if (element.name == ENTRY)
            takeEntry(element);
        else
            head.elements.push_back(element);
    });
    GameOptions options;
    options.determineFromXml(head);
    return wellFormed && options.valid() ? std::optional(options) : std::nullopt;
}

/// What tells the saved game in the file from any other, or nothing when there is none.
QString markOfSavedGame() {
    const std::optional<QByteArray> content = platform::readFile(XMLFile(GameLogging::FILE_PATH).path());
    if (!content || content->isEmpty())
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(*content, QCryptographicHash::Sha256).toHex());
}

/// The retry of an unstored booking. It is made after the clock, so that it also goes before it.
struct StoringAgain {
    Timer timer;
};

Timer& storingAgain() {
    service<Clock>();
    return processWide<StoringAgain>().timer;
}

} // namespace

GameLogging& GameLogging::instance() {
    return processWide<GameLogging>();
}

bool GameLogging::hasLogEntries() {
    bool found = false;
    return readSavedGame([&](const XmlElement&) { found = true; }) && found &&
           markOfSavedGame() != Settings::get(SettingsKeys::BOOKED_SAVED_GAME);
}

QDateTime GameLogging::modificationDate() {
    return XMLFile(FILE_PATH).modificationDate();
}

void GameLogging::determineGameOptions() {
    gameOptions = readSavedGame([](const XmlElement&) {}).value_or(GameOptions{.numPlayers = 0});
}

XmlDocument GameLogging::toXml() const {
    XmlDocument document;
    gameOptions.toXml(document);
    for (int index = 0; const auto& activity : log_)
        document.elements.push_back(elementOf(activity, index++));
    return document;
}

bool GameLogging::exportGameOptionsAndActivities() {
    // Until the settings hold the last booking, the saved game that it came from is all that the disk holds of that
    // game, and must stay.
    return SaveFailures::note(SavedFile::GAME, storeUnstoredBooking() && XMLFile(FILE_PATH).write(toXml()));
}

void GameLogging::emptySavedGame() {
    reset();
    if (!exportGameOptionsAndActivities() && !bookingUnstored_)
        QFile::remove(XMLFile(FILE_PATH).path());
}

bool GameLogging::storeUnstoredBooking() {
    bookingUnstored_ = bookingUnstored_ && !Settings::storeToDevice();
    storeAgainWhileUnstored();
    return !bookingUnstored_;
}

void GameLogging::storeAgainWhileUnstored() {
    Timer& timer = storingAgain();
    if (!bookingUnstored_)
        timer.stop();
    else if (!timer.running())
        timer.startRepeating(STORE_AGAIN_INTERVAL, {processOwner(), [] { instance().storeUnstoredBooking(); }});
}

PendingOfflineScore::Booking GameLogging::bookAndEmpty(const FinishedGame& result) {
    // Stored with the booking, in the same write.
    Settings::set(SettingsKeys::BOOKED_SAVED_GAME, markOfSavedGame());
    // So it is while the booking is written, for whoever is told that the write has failed.
    bookingUnstored_ = true;
    const auto booking = PendingOfflineScore::instance().book(result);
    // Each store writes all bookings, so this one settles any earlier one too.
    bookingUnstored_ = !booking.stored;
    storeAgainWhileUnstored();
    if (booking.stored)
        emptySavedGame();
    else
        reset();
    return booking;
}

void GameLogging::restoreGame() {
    log_.clear();
    if (!readSavedGame([this](const XmlElement& entry) { log_.push_back(createFromXml(entry)); }))
        log_.clear();
    RestoringTheGame::execute(log_);
}

bool GameLogging::undoingIsPossible() const {
    return UndoingTheLastActivity::isPossible(log_);
}

bool GameLogging::undoLastActivity() {
    undoneActivity_ = UndoingTheLastActivity::execute(log_);
    return undoneActivity_.has_value();
}

} // namespace fennick::game
