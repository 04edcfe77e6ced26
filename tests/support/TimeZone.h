#pragma once

// Puts the process into another time zone for as long as it lives.

#include <QByteArray>

#include <ctime>

namespace fennick::test {

class ScopedTimeZone {
public:
    /// Takes a POSIX rule, which needs no zone database: "EST5" is five hours behind UTC.
    explicit ScopedTimeZone(const char* rule) {
        qputenv("TZ", rule);
        tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

    ~ScopedTimeZone() {
        if (before_.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", before_);
        tzset();
    }

private:
    QByteArray before_ = qgetenv("TZ");
};

} // namespace fennick::test
