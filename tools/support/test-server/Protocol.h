#pragma once

// The server's side of the wire: the form that comes in and the reply that goes out. It shares no key with the client,
// so that a slip on one side shows in the tests.

#include "platform/HttpTransport.h"

#include <QDateTime>

namespace fennick::test_server {

inline constexpr const char* ERROR_REPLY = "ERROR";
inline constexpr const char* NOT_ACTIVATED_REPLY = "NOT_ACTIVATED";

struct Form {
    platform::FormFields fields;

    /// Empty for a field that is missing.
    [[nodiscard]] QString text(const QString& name) const;
    /// 0 for one that is missing or no number.
    [[nodiscard]] std::uint32_t number(const QString& name) const { return text(name).toUInt(); }
};

/// Builds a data reply: `return Payload().add("id", 7).reply();`
class Payload {
public:
    Payload& add(const QString& key, const QString& value);
    Payload& add(const QString& key, qint64 value) { return add(key, QString::number(value)); }
    Payload& add(const QString& key, const QDateTime& value) { return add(key, value.toString("yyyy-MM-dd HH:mm:ss")); }

    /// The keys that follow carry this index.
    Payload& beginRecord(std::size_t index);

    [[nodiscard]] QString reply() const { return "BEGIN\n" + lines_ + "END"; }

private:
    QString lines_;
    QString suffix_;
};

/// The rows of a list, counted from 0, that one page shows.
struct Page {
    std::size_t begin = 0;
    std::size_t end = 0;
};

/// Picks the page that a form asks for and writes the three positions that open a paged reply. Page 0 is the one with
/// the caller's own row, whose position counts from 1 and is 0 without one.
Page addPaging(Payload& payload, const Form& form, std::size_t total, std::size_t ownPosition);

} // namespace fennick::test_server
