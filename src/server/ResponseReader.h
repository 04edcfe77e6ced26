#pragma once

// Reads a reply of the game server, forward only. A reply is "ERROR", "NOT_ACTIVATED", or lines of key:value between
// "BEGIN" and "END"; the keys of a list's records carry their index, as in user_name[0]:Tom.
//
// Values are typed by users, so nothing inside a value is ever taken for a marker or for a key.

#include "server/Paging.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace fennick::server {

class ResponseReader {
public:
    /// The index of a key that belongs to no list.
    static constexpr int PLAIN = -1;

    explicit ResponseReader(const QString& reply);

    [[nodiscard]] bool isError() const { return kind_ == Kind::ERROR; }
    [[nodiscard]] bool isNotActivated() const { return kind_ == Kind::NOT_ACTIVATED; }
    /// Text without any marker, such as a proxy's page. It reads like an empty payload.
    [[nodiscard]] bool isForeign() const { return kind_ == Kind::FOREIGN; }
    /// Whether nothing is left to read. An error reply is not empty.
    [[nodiscard]] bool isEmpty() const { return stream().isEmpty(); }
    /// What has not been read yet.
    [[nodiscard]] QStringView stream() const { return QStringView(text_).sliced(position_); }

    /// The value of the next line whose key ends in this one; all up to there is consumed. A missing key gives the
    /// empty text and consumes nothing.
    QString getKeyValue(const QString& key, int index = PLAIN);
    /// The same for a value that runs up to a delimiter, which stays in the stream unless it is the line feed.
    QString getKeyValueAndTruncateStream(const QString& key, int index, const QString& delimiter);

    /// 0 for what is missing, is no number or does not fit.
    std::uint32_t getUnsigned(const QString& key, int index = PLAIN);
    /// None in those cases.
    std::optional<std::int32_t> getInteger(const QString& key, int index = PLAIN);
    bool getFlag(const QString& key, int index = PLAIN) { return getUnsigned(key, index) > 0; }
    QDateTime getDate(const QString& key, int index = PLAIN);
    QDateTime getDateTime(const QString& key, int index = PLAIN);

    /// Reads the three positions that a paged list begins with.
    void readPaging(Paging& paging);

    /// Reads the records 0, 1, 2... with `read(index)`, until the payload is used up or a pass consumes nothing.
    template <class Read>
    auto readRecords(Read read) {
        std::vector<decltype(read(0))> records;
        for (int index = 0; !isEmpty(); ++index) {
            const qsizetype before = position_;
            auto record = read(index);
            if (position_ == before)
                break;
            records.push_back(std::move(record));
        }
        return records;
    }

private:
    enum class Kind { DATA, ERROR, NOT_ACTIVATED, FOREIGN };

    Kind kind_ = Kind::DATA;
    QString text_;
    qsizetype position_ = 0;
};

} // namespace fennick::server
