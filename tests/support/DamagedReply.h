#pragma once

#include <QRegularExpression>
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

struct Damage {
    /// What was done, to show when a test fails.
    std::string kind;
    QString reply;
};

/// Every kind of damage that comes to a whole frame on its way: cut at the start, the middle and the end of each
/// line; each line deleted; each number replaced by text and by one too large for any field; empty; a proxy's page;
/// noise. A line whose key is `unread` is left in place, since the client does not need it.
inline std::vector<Damage> damagedForms(const QString& reply, const QStringList& unread = {}) {
    std::vector<Damage> forms{{"empty", ""},
                              {"html", "<html><body><h1>Welcome</h1>Please log in to use this network.</body></html>"}};
    std::mt19937 random(7);
    QString noise;
    for (int count = 0; count < 300; ++count)
        noise += QChar(static_cast<char16_t>(random() % 256));
    forms.push_back({"noise", noise});

    const QStringList lines = reply.split(u'\n');
    static const QRegularExpression number("^(-?\\d+)$");
    for (qsizetype index = 0, begin = 0; index < lines.size(); begin += lines[index++].size() + 1) {
        const QString& line = lines[index];
        const std::string where = " in line " + std::to_string(index) + " " + line.toStdString();
        for (const qsizetype cut : {begin, begin + line.size() / 2, begin + line.size()}) {
            if (cut < reply.size())
                forms.push_back({"cut" + where, reply.left(cut)});
        }

        const qsizetype colon = line.indexOf(u':');
        if (colon >= 0 && unread.contains(line.left(colon).remove(QRegularExpression("\\[\\d+\\]$"))))
            continue;
        QStringList without = lines;
        without.removeAt(index);
        forms.push_back({"deleted" + where, without.join(u'\n')});
        if (colon >= 0 && number.match(line.mid(colon + 1)).hasMatch()) {
            for (const char* value : {"x", "4294967296"}) {
                QStringList changed = lines;
                changed[index] = line.left(colon + 1) + value;
                forms.push_back({std::string("number ") + value + where, changed.join(u'\n')});
            }
        }
    }
    return forms;
}

} // namespace fennick::test
