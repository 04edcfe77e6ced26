/*
 * Keeps log entries and a text about ad network support in one process-wide state. addEntry()
 * formats an entry when it is recorded, and the reading functions hand out what has been stored so
 * far.
 */
#include "foundation/SystemLogging.h"

#include "foundation/DateTime.h"
#include "foundation/StringOperation.h"
#include "platform/core/Clock.h"
#include "platform/core/ProcessWide.h"

namespace fennick::foundation {

namespace {

// Logging starts switched off, and the ad network text starts as "-".
struct LogState {
    bool enabled = false;
    QStringList entries;
    QString adNetworkSupport = "-";
};

LogState& state() {
    return processWide<LogState>();
}

} // namespace

void SystemLogging::setEnabled(bool enabled) {
    // Switching off only stops new entries; those already recorded stay readable.
    state().enabled = enabled;
}

void SystemLogging::addEntry(const QString& text, const QString& topic) {
    // An entry that arrives while logging is off is dropped, not kept for later. The ad network
    // text does not depend on this switch.
    if (!state().enabled)
        return;
    // The time comes from the Clock service, and true asks for the time without the date.
    const QString time = DateTime::convertDateToString(service<Clock>().currentDateTime(), true);
    // Without a topic the separator is left out too, giving "[09:05:03] text".
    state().entries.append('[' + time + "] " + (topic.isEmpty() ? text : topic + " - " + text));
}

QStringList SystemLogging::logEntries() {
    return state().entries;
}

QString SystemLogging::showEntries() {
    QString text;
    for (const QString& entry : logEntries())
        text += entry + StringOperation::RETURN;
    return text;
}

QString SystemLogging::adNetworkSupport() {
    return state().adNetworkSupport;
}

void SystemLogging::setAdNetworkSupport(const QString& text) {
    state().adNetworkSupport = text;
}

} // namespace fennick::foundation
