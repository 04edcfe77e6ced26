/*
 * Turns the text of a reply into a frame of "key:value" lines between two markers, and reads
 * values from it. The constructor scans the whole text once to settle what kind of reply it is,
 * and only a sound frame gets a range to read. The getters then go through find(), which moves
 * position_ forward past each match, so values must be asked for in the order in which the server
 * wrote them. A key that is missing or a number that does not parse sets failed_, and the getter
 * returns an empty or zero value.
 */
#include "server/ResponseReader.h"

#include "foundation/DateTime.h"

namespace fennick::server {

namespace {

constexpr QStringView ERROR_MARKER = u"ERROR";
constexpr QStringView NOT_ACTIVATED_MARKER = u"NOT_ACTIVATED";
constexpr QStringView BEGIN_MARKER = u"BEGIN";
constexpr QStringView END_MARKER = u"END";
constexpr QChar COL_DELIMITER = u':';
constexpr QChar LINE_FEED = u'\n';

// Strips spaces only; a tab or carriage return at either end stays.
QStringView withoutBlanks(QStringView text) {
    while (text.startsWith(u' '))
        text = text.sliced(1);
    while (text.endsWith(u' '))
        text.chop(1);
    return text;
}

/// The index that a key of a list's record ends in; PLAIN for any other key.
int indexOfKey(QStringView key) {
    key = withoutBlanks(key);
    const qsizetype open = key.lastIndexOf(u'[');
    if (!key.endsWith(u']') || open < 0)
        return ResponseReader::PLAIN;
    bool valid = false;
    // For "name[12]" the bracket opens at 4 and the size is 8, so 2 characters from 5 on are read:
    // 12. Empty brackets, a negative number or one too large for an int make the key a plain one.
    const int index = key.sliced(open + 1, key.size() - open - 2).toInt(&valid);
    return valid && index >= 0 ? index : ResponseReader::PLAIN;
}

} // namespace

/// A line of a payload. One without a colon is all key.
struct ResponseReader::Line {
    // A view into the reader's text, with its blanks still on, so callers strip it before they
    // compare.
    QStringView key;
    /// Where the value begins and ends; -1 without a colon.
    qsizetype value = -1;
    qsizetype valueEnd = -1;
    /// Where the next line begins.
    qsizetype next = 0;
};

ResponseReader::ResponseReader(QString reply, QString multiLineKey)
    : text_(std::move(reply)), multiLineKey_(std::move(multiLineKey)) {
    const qsizetype begin = text_.indexOf(BEGIN_MARKER);
    // Without a begin marker the whole reply is searched, so that a bare error text is still
    // recognised.
    const QStringView before = QStringView(text_).first(begin < 0 ? text_.size() : begin);
    bool error = before.contains(ERROR_MARKER);
    bool notActivated = before.contains(NOT_ACTIVATED_MARKER);
    bool sound = true;
    qsizetype end = -1;
    if (begin >= 0)
        end = scanPayload(begin + BEGIN_MARKER.size(), sound, error, notActivated);

    // The order is the precedence: an error marker wins over everything, and either marker wins
    // over a frame that is otherwise sound.
    if (error)
        kind_ = Kind::ERROR;
    else if (notActivated)
        kind_ = Kind::NOT_ACTIVATED;
    else if (end >= 0 && sound)
        kind_ = Kind::FRAME;
    if (kind_ == Kind::FRAME) {
        position_ = begin + BEGIN_MARKER.size();
        end_ = end;
    }
}

// For "id:7" and a line feed at the start of the text, the value begins at 3, ends at 4, and the
// next line begins at 5. While begin is below the limit, next lies beyond begin, which is what
// ends the loops of the callers.
ResponseReader::Line ResponseReader::lineAt(qsizetype begin, qsizetype limit) const {
    const QStringView text = QStringView(text_).first(limit);
    const auto endOfLine = [&](qsizetype from) {
        const qsizetype lineFeed = text.indexOf(LINE_FEED, from);
        return lineFeed < 0 ? limit : lineFeed;
    };
    qsizetype lineEnd = endOfLine(begin);
    const auto nextAfter = [&](qsizetype end) { return end == limit ? limit : end + 1; };
    const QStringView line = text.sliced(begin, lineEnd - begin);
    const qsizetype colon = line.indexOf(COL_DELIMITER);
    if (colon < 0)
        return {.key = line, .next = nextAfter(lineEnd)};

    Line result{.key = line.first(colon), .value = begin + colon + 1, .valueEnd = lineEnd, .next = nextAfter(lineEnd)};
    // The value takes in following lines until one has a colon or is the end marker alone. In
    // "text:Hi", "there", "id:7" it covers the first two lines, with the line feed between them.
    if (!multiLineKey_.isEmpty() && withoutBlanks(result.key) == multiLineKey_) {
        while (result.next < limit) {
            lineEnd = endOfLine(result.next);
            const QStringView following = text.sliced(result.next, lineEnd - result.next);
            if (following.contains(COL_DELIMITER) || following.trimmed() == END_MARKER)
                break;
            result.valueEnd = lineEnd;
            result.next = nextAfter(lineEnd);
        }
    }
    return result;
}

// Returns where the end marker begins, or -1 without one. The flags are only ever worsened: sound
// can turn false, the other two can turn true.
qsizetype ResponseReader::scanPayload(qsizetype begin, bool& sound, bool& error, bool& notActivated) const {
    const auto noteMarkers = [&](QStringView text) {
        error = error || text.contains(ERROR_MARKER);
        notActivated = notActivated || text.contains(NOT_ACTIVATED_MARKER);
    };
    for (qsizetype position = begin; position < text_.size();) {
        const Line line = lineAt(position, text_.size());
        // Only keys are searched, so a player's text that contains a marker neither ends the frame
        // nor turns it into an error.
        if (const qsizetype end = line.key.indexOf(END_MARKER); end >= 0) {
            sound = sound && line.key.first(end).trimmed().isEmpty();
            noteMarkers(line.key.first(end));
            noteMarkers(QStringView(text_).sliced(position + end + END_MARKER.size()));
            return position + end;
        }
        noteMarkers(line.key);
        const bool blank = line.key.trimmed().isEmpty();
        // A line without a colon must be blank, and one with a colon must have a key.
        sound = sound && (line.value < 0 ? blank : !withoutBlanks(line.key).isEmpty());
        position = line.next;
    }

    // The marker may close the last line itself, as in "id:7END". A last line "user_name:LEGEND" followed by a line
    // feed is left alone.
    const QStringView rest = QStringView(text_).sliced(begin);
    const qsizetype last = rest.lastIndexOf(END_MARKER);
    // A marker at 0 would have been found as a key above; leaving here also keeps rest[last - 1]
    // in range.
    if (last <= 0)
        return -1;
    const QStringView behind = rest.sliced(last + END_MARKER.size());
    const bool closesLastLine = behind.isEmpty() || (behind.trimmed().isEmpty() && !rest[last - 1].isLetter());
    return closesLastLine ? begin + last : -1;
}

bool ResponseReader::isEmpty() const {
    if (kind_ != Kind::FRAME)
        return false;
    // Starts at the cursor, so after some reads it tells whether anything is left.
    for (qsizetype position = position_; position < end_;) {
        const Line line = lineAt(position, end_);
        if (!line.key.trimmed().isEmpty() || line.value >= 0)
            return false;
        position = line.next;
    }
    return true;
}

std::optional<QStringView> ResponseReader::find(const QString& key, int index) {
    if (damaged())
        return std::nullopt;
    const QString pattern = index < 0 ? key : key + u'[' + QString::number(index) + u']';
    // Lines that do not match are passed over. A match moves the cursor behind it, so a repeated
    // key yields its next occurrence; a miss leaves the cursor where it was.
    for (qsizetype position = position_; position < end_;) {
        const Line line = lineAt(position, end_);
        position = line.next;
        if (line.value < 0 || withoutBlanks(line.key) != pattern)
            continue;
        position_ = line.next;
        return withoutBlanks(QStringView(text_).sliced(line.value, line.valueEnd - line.value));
    }
    failed_ = true;
    return std::nullopt;
}

// Looks ahead without moving the cursor. Lower indices are passed over, and the first one that
// reaches the index decides. Running out of lines is the normal end of a list and no failure.
bool ResponseReader::holdsRecord(int index) {
    for (qsizetype position = position_; position < end_;) {
        const Line line = lineAt(position, end_);
        position = line.next;
        if (line.value < 0)
            continue;
        const int found = indexOfKey(line.key);
        // A gap in the list: if 2 is asked for and 3 comes first, a record is missing.
        if (found > index)
            failed_ = true;
        if (found >= index)
            return found == index;
    }
    return false;
}

QString ResponseReader::getKeyValue(const QString& key, int index) {
    return find(key, index).value_or(QStringView()).toString();
}

QString ResponseReader::cut(QStringView text, qsizetype maxLength) {
    if (text.size() > maxLength) {
        text.truncate(maxLength);
        // The limit counts UTF-16 units and may split a pair. Two letters and an emoji take 4
        // units; cut to 3, the lone first half goes too, which leaves 2.
        if (!text.isEmpty() && text.back().isHighSurrogate())
            text.chop(1);
    }
    return text.toString();
}

QString ResponseReader::getText(const QString& key, int index, qsizetype maxLength) {
    return cut(find(key, index).value_or(QStringView()), maxLength);
}

std::uint32_t ResponseReader::getUnsigned(const QString& key, int index) {
    bool valid = false;
    const std::uint32_t number = find(key, index).value_or(QStringView()).toUInt(&valid);
    // Text such as "-1", an empty value or 4294967296 does not fit, and yields 0 with the reader
    // marked as failed.
    failed_ = failed_ || !valid;
    return valid ? number : 0;
}

std::int32_t ResponseReader::getInteger(const QString& key, int index) {
    bool valid = false;
    const std::int32_t number = find(key, index).value_or(QStringView()).toInt(&valid);
    failed_ = failed_ || !valid;
    return valid ? number : 0;
}

QDateTime ResponseReader::getDate(const QString& key, int index) {
    // Only a missing key marks the reader as failed here; the converter then gets an empty string.
    return foundation::DateTime::convertDbStringToDate(getKeyValue(key, index));
}

QDateTime ResponseReader::getDateTime(const QString& key, int index) {
    return foundation::DateTime::convertDbStringToDateTime(getKeyValue(key, index));
}

// The three keys must follow each other in this order, as the cursor does not go back. The
// requested page, the page size and the visible rows stay as the caller set them.
void ResponseReader::readPaging(Paging& paging) {
    paging.firstResult = getUnsigned("first_result");
    paging.currentResult = getUnsigned("current_result");
    paging.totalResults = getUnsigned("total_results");
}

} // namespace fennick::server
