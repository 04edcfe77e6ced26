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

// The one value that spans lines: the Base64 text of a chat message, which runs up to the key that follows it.
constexpr QStringView MULTI_LINE_KEY = u"message";
constexpr QStringView KEY_BEHIND_MULTI_LINE_VALUE = u"created:";

/// A line of a payload. One without a colon is all key.
struct Line {
    QStringView key;
    /// Where the value begins; -1 without a colon.
    qsizetype value = -1;
    /// Where the next line begins.
    qsizetype next = 0;
};

Line lineAt(QStringView text, qsizetype begin) {
    const qsizetype lineFeed = text.indexOf(LINE_FEED, begin);
    const qsizetype next = lineFeed < 0 ? text.size() : lineFeed + 1;
    const QStringView line = text.sliced(begin, next - begin);
    const qsizetype colon = line.indexOf(COL_DELIMITER);
    if (colon < 0)
        return {.key = line, .next = next};

    Line result{.key = line.first(colon), .value = begin + colon + 1, .next = next};
    if (result.key.trimmed() == MULTI_LINE_KEY) {
        if (const qsizetype end = text.indexOf(KEY_BEHIND_MULTI_LINE_VALUE, result.value); end >= 0)
            result.next = end;
    }
    return result;
}

/// Where a word first stands outside the values; -1 if nowhere.
qsizetype findMarker(QStringView text, QStringView marker) {
    for (qsizetype begin = 0; begin < text.size();) {
        const Line line = lineAt(text, begin);
        if (const qsizetype offset = line.key.indexOf(marker); offset >= 0)
            return begin + offset;
        begin = line.next;
    }
    return -1;
}

/// Where the payload ends in the text behind "BEGIN".
qsizetype endOfPayload(QStringView text) {
    if (const qsizetype end = findMarker(text, END_MARKER); end >= 0)
        return end;

    // The marker may close the last line itself, as in "id:7END". A whole line "user_name:LEGEND" is left alone.
    const qsizetype last = text.lastIndexOf(END_MARKER);
    if (last <= 0)
        return text.size();
    const QStringView rest = text.sliced(last + END_MARKER.size());
    const bool closesLastLine = rest.isEmpty() || (rest.trimmed().isEmpty() && !text[last - 1].isLetter());
    return closesLastLine ? last : text.size();
}

QStringView withoutBlanks(QStringView value) {
    while (value.startsWith(u' '))
        value = value.sliced(1);
    while (value.endsWith(u' '))
        value.chop(1);
    return value;
}

} // namespace

ResponseReader::ResponseReader(const QString& reply) {
    QStringView before = reply;
    QStringView payload;
    QStringView behind;
    const qsizetype begin = reply.indexOf(BEGIN_MARKER);
    if (begin >= 0) {
        const QStringView rest = before.sliced(begin + BEGIN_MARKER.size());
        before = before.first(begin);
        payload = rest.first(endOfPayload(rest));
        behind = rest.sliced(payload.size());
    }
    const auto holds = [&](QStringView marker) {
        return before.contains(marker) || findMarker(payload, marker) >= 0 || behind.contains(marker);
    };

    if (holds(ERROR_MARKER)) {
        kind_ = Kind::ERROR;
        payload = ERROR_MARKER;
    } else if (holds(NOT_ACTIVATED_MARKER)) {
        kind_ = Kind::NOT_ACTIVATED;
        payload = NOT_ACTIVATED_MARKER;
    } else if (begin < 0 && !before.trimmed().isEmpty()) {
        kind_ = Kind::FOREIGN;
    }
    text_ = payload.toString();
}

QString ResponseReader::getKeyValue(const QString& key, int index) {
    return getKeyValueAndTruncateStream(key, index, LINE_FEED);
}

QString ResponseReader::getKeyValueAndTruncateStream(const QString& key, int index, const QString& delimiter) {
    const QString pattern = index < 0 ? key : key + u'[' + QString::number(index) + u']';
    for (qsizetype begin = position_; begin < text_.size();) {
        const Line line = lineAt(text_, begin);
        begin = line.next;
        if (line.value < 0 || !line.key.endsWith(pattern))
            continue;

        const qsizetype end = text_.indexOf(delimiter, line.value);
        if (end < 0)
            return text_.sliced(line.value);
        position_ = delimiter == LINE_FEED ? end + 1 : end;
        return withoutBlanks(QStringView(text_).sliced(line.value, end - line.value)).toString();
    }
    return {};
}

std::uint32_t ResponseReader::getUnsigned(const QString& key, int index) {
    return getKeyValue(key, index).toUInt();
}

std::optional<std::int32_t> ResponseReader::getInteger(const QString& key, int index) {
    bool valid = false;
    const int number = getKeyValue(key, index).toInt(&valid);
    return valid ? std::optional(number) : std::nullopt;
}

QDateTime ResponseReader::getDate(const QString& key, int index) {
    return foundation::DateTime::convertDbStringToDate(getKeyValue(key, index));
}

QDateTime ResponseReader::getDateTime(const QString& key, int index) {
    return foundation::DateTime::convertDbStringToDateTime(getKeyValue(key, index));
}

void ResponseReader::readPaging(Paging& paging) {
    paging.firstResult = getUnsigned("first_result");
    paging.currentResult = getUnsigned("current_result");
    paging.totalResults = getUnsigned("total_results");
}

} // namespace fennick::server
