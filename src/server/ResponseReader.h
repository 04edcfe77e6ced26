#pragma once

// Reads a reply of the game server, forward only. A reply is "ERROR", "NOT_ACTIVATED", or a frame: lines of key:value
// between "BEGIN" and "END", where the keys of a list's records carry their index, as in user_name[0]:Tom.
//
// Anything else is damaged: a cut reply, a page of a proxy, noise. So is a frame that lacks a key that its route reads
// or holds a number that does not fit the field it is read into; the reader notes that at the read, and the connection
// then throws away all that was read (see GameServerConnection). Values are typed by users, so nothing inside a value
// is ever taken for a marker or for a key. Reading takes time linear in the length of the reply, whatever it holds.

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

    /// At most this many characters of a text, never half of one.
    static QString cut(QStringView text, qsizetype maxLength);

    /// A route may name one key whose value goes on over the lines behind it that hold no colon.
    explicit ResponseReader(QString reply, QString multiLineKey = {});

    [[nodiscard]] bool isError() const { return kind_ == Kind::ERROR; }
    [[nodiscard]] bool isNotActivated() const { return kind_ == Kind::NOT_ACTIVATED; }
    /// Whether the reply is no frame and no marker, or a read has found its key missing or its number unfit.
    [[nodiscard]] bool damaged() const { return kind_ == Kind::DAMAGED || failed_; }
    /// Whether no line is left to read. A frame without lines is empty, a marker is not.
    [[nodiscard]] bool isEmpty() const;

    /// The value of the next line with this key; all lines up to there are passed over for good. A missing key gives
    /// the empty text and damages the reply.
    QString getKeyValue(const QString& key, int index = PLAIN);
    /// A text that a user typed, cut to the length that the game's forms allow for it.
    QString getText(const QString& key, int index, qsizetype maxLength);

    // These damage the reply for a value that is missing or no number of their kind.
    std::uint32_t getUnsigned(const QString& key, int index = PLAIN);
    std::int32_t getInteger(const QString& key, int index = PLAIN);
    bool getFlag(const QString& key, int index = PLAIN) { return getUnsigned(key, index) > 0; }
    // The empty text and what is no date give none.
    QDateTime getDate(const QString& key, int index = PLAIN);
    QDateTime getDateTime(const QString& key, int index = PLAIN);

    /// Reads the three positions that a paged list begins with.
    void readPaging(Paging& paging);

    /// Reads the records 0, 1, 2... with `read(index)`, at most `maxRecords` of them, while lines of the next one
    /// follow. A record that lacks a key, or a gap in the numbering, damages the reply.
    template <class Read>
    auto readRecords(Read read, std::uint32_t maxRecords) {
        std::vector<decltype(read(0))> records;
        for (int index = 0; static_cast<std::uint32_t>(index) < maxRecords && !damaged() && holdsRecord(index); ++index)
            records.push_back(read(index));
        return records;
    }

private:
    enum class Kind { FRAME, ERROR, NOT_ACTIVATED, DAMAGED };

    struct Line;

    [[nodiscard]] Line lineAt(qsizetype begin, qsizetype limit) const;
    /// Where the payload behind "BEGIN" ends, and whether its lines are all sound; the markers outside values are
    /// noted on the way.
    qsizetype scanPayload(qsizetype begin, bool& sound, bool& error, bool& notActivated) const;
    /// The value of the next line with this key, without its blanks; none after damage.
    std::optional<QStringView> find(const QString& key, int index);
    /// Whether the next line that belongs to a record belongs to this one. One of a later record damages the reply.
    bool holdsRecord(int index);

    Kind kind_ = Kind::DAMAGED;
    QString text_;
    QString multiLineKey_;
    qsizetype position_ = 0;
    qsizetype end_ = 0;
    bool failed_ = false;
};

} // namespace fennick::server
