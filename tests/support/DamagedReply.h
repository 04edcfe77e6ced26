#pragma once

#include <QStringList>

#include <random>

namespace fennick::test {

/// A reply of the game server with up to five random cuts and insertions.
inline QString mutated(QString text, std::mt19937& random) {
    static const QStringList scraps{"\n",
                                    ":",
                                    "[0]",
                                    "-",
                                    "99999999999999999999",
                                    "BEGIN",
                                    "END",
                                    "ERROR",
                                    "message:",
                                    "created:",
                                    "0000-00-00",
                                    "9999-99-99 99:99:99.9e99",
                                    QString(QChar(0xD800))};
    for (auto edits = random() % 6; edits > 0; --edits) {
        const auto place = static_cast<qsizetype>(random() % (text.size() + 1));
        const auto length = static_cast<qsizetype>(random() % 8 == 0 ? random() % 2000 : random() % 3);
        text = text.left(place) + scraps.at(random() % scraps.size()) + text.mid(place + length);
    }
    return text;
}

} // namespace fennick::test
