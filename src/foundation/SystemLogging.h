#pragma once

// The in-memory diagnostic log. It records nothing until it is enabled.

#include <QString>
#include <QStringList>

namespace fennick::foundation {

struct SystemLogging {
    static void setEnabled(bool enabled);

    /// Records "[09:05:03] topic - text".
    static void addEntry(const QString& text, const QString& topic = {});
    static QStringList logEntries();
    /// Every entry, each followed by a carriage return.
    static QString showEntries();

    /// What the advertising found out about the ad network; "-" before that.
    static QString adNetworkSupport();
    static void setAdNetworkSupport(const QString& text);
};

} // namespace fennick::foundation
