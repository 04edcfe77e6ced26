/*
 * Trims, pads and composes short texts. Both pad functions share padding(), which returns only the
 * filler, and both trim functions narrow a view and copy the text once at the end.
 */
#include "foundation/StringOperation.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace fennick::foundation {

namespace {

QString padding(const QString& text, int width, const QString& pad) {
    QString result;
    // An empty pad would never widen the result, so it ends the loop at once. Pads are added whole
    // and can overshoot: "7" with width 4 and pad "ab" gets "abab", 5 characters in all.
    while (!pad.isEmpty() && text.size() + result.size() < width)
        result += pad;
    return result;
}

} // namespace

QString StringOperation::allTrim(const QString& text) {
    return rightTrim(leftTrim(text));
}

QString StringOperation::leftTrim(const QString& text, const QString& trim) {
    QStringView rest = text;
    // Every text starts with the empty text, so without the first test an empty trim would loop
    // forever. The trim is removed as a unit: trimming "ab" from "ababa" leaves "a".
    while (!trim.isEmpty() && rest.startsWith(trim))
        rest = rest.sliced(trim.size());
    return rest.toString();
}

QString StringOperation::rightTrim(const QString& text, const QString& trim) {
    QStringView rest = text;
    while (!trim.isEmpty() && rest.endsWith(trim))
        rest.chop(trim.size());
    return rest.toString();
}

QString StringOperation::leftPad(const QString& text, int width, const QString& pad) {
    return padding(text, width, pad) + text;
}

QString StringOperation::rightPad(const QString& text, int width, const QString& pad) {
    return text + padding(text, width, pad);
}

QString StringOperation::reverse(QString text) {
    std::reverse(text.begin(), text.end());
    return text;
}

QString StringOperation::formattedTitleCase(const QString& text) {
    // The rest keeps its case, and an empty text stays empty.
    return text.left(1).toUpper() + text.mid(1);
}

QString StringOperation::formattedPath(const QString& path) {
    // An empty path stays empty because a lone "/" would mean the root directory.
    return path.isEmpty() || path.endsWith('/') ? path : path + '/';
}

QString StringOperation::formattedResolutionInPixels(double width, double height) {
    // Each side is rounded to the nearest whole pixel, so 1079.5 is shown as 1080.
    return QString::number(std::llround(width)) + MULTIPLICATION + QString::number(std::llround(height)) + "px";
}

QRegularExpression StringOperation::regExpEmail() {
    return QRegularExpression(R"([A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\.[A-Za-z]{2,})");
}

} // namespace fennick::foundation
