#include "game/log/GameLogging.h"

#include "foundation/XMLFile.h"
#include "game/cards/CommonRepository.h"
#include "game/log/RestoringTheGame.h"
#include "game/log/UndoingTheLastActivity.h"
#include "platform/core/ProcessWide.h"

namespace fennick::game {

namespace {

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

Activity activityOf(const XmlElement& element) {
    return {.type = static_cast<ActivityType>(numberOf(element, TYPE)),
            .card = CommonRepository::deposit().findCardInInitialDeck(numberOf(element, CARD_ID)),
            .playerIndex = numberOf(element, PLAYER_INDEX),
            .fromIndex = numberOf(element, FROM_INDEX),
            .toIndex = numberOf(element, TO_INDEX),
            .completedSequenceWithJoker = element.attribute(COMPLETED_WITH_JOKER) == FLAG_SET};
}

/// Empty if the file is missing or malformed, or if no game can be played by its options.
XmlDocument readSavedGame() {
    auto document = XMLFile(GameLogging::FILE_PATH).get().value_or(XmlDocument());
    GameOptions options;
    options.determineFromXml(document);
    return options.valid() ? std::move(document) : XmlDocument();
}

} // namespace

GameLogging& GameLogging::instance() {
    return processWide<GameLogging>();
}

bool GameLogging::hasLogEntries() {
    return readSavedGame().find(ENTRY) != nullptr;
}

QDateTime GameLogging::modificationDate() {
    return XMLFile(FILE_PATH).modificationDate();
}

void GameLogging::determineGameOptions() {
    gameOptions.determineFromXml(readSavedGame());
}

XmlDocument GameLogging::toXml() const {
    XmlDocument document;
    gameOptions.toXml(document);
    for (int index = 0; const auto& activity : log_)
        document.elements.push_back(elementOf(activity, index++));
    return document;
}

bool GameLogging::exportGameOptionsAndActivities() const {
    return XMLFile(FILE_PATH).write(toXml());
}

void GameLogging::restoreGame() {
    log_.clear();
    for (const auto document = readSavedGame(); const auto& element : document.elements) {
        if (element.name == ENTRY)
            log_.push_back(activityOf(element));
    }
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
