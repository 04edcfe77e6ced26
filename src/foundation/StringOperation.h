#pragma once

// Shared characters and small operations on text.

#include <QString>

class QRegularExpression;

namespace fennick::foundation {

struct StringOperation {
    static inline const QString EMPTY;
    static constexpr QChar SPACE{0x0020};
    static constexpr QChar RETURN{0x000D}; // separates the lines of a composed text
    static constexpr QChar NB_SPACE{0x00A0};
    static constexpr QChar NARROW_NB_SPACE{0x202F};
    static constexpr QChar AVERAGE{0x2300};
    static constexpr QChar MULTIPLICATION{0x00D7};
    static constexpr QChar ORDINAL_INDICATOR{0x00BA};
    static constexpr QChar LEFT_ARROW{0x2190};
    static constexpr QChar TOP_ARROW{0x2191};
    static constexpr QChar RIGHT_ARROW{0x2192};
    static constexpr QChar BOTTOM_ARROW{0x2193};
    static constexpr QChar LEFT_ARROW_WITH_HOOK{0x21A9};
    static constexpr QChar RIGHT_ARROW_WITH_HOOK{0x21AA};
    static constexpr QChar UNDO{0x238C};
    static constexpr QChar BULLET{0x2022};
    static constexpr QChar CAPITAL_A_WITH_ACUTE{0x00C1};
    static constexpr QChar CAPITAL_E_WITH_ACUTE{0x00C9};
    static constexpr QChar CAPITAL_I_WITH_ACUTE{0x00CD};
    static constexpr QChar CAPITAL_O_WITH_ACUTE{0x00D3};
    static constexpr QChar CAPITAL_U_WITH_ACUTE{0x00DA};
    static constexpr QChar CAPITAL_A_WITH_DIAERESIS{0x00C4};
    static constexpr QChar CAPITAL_O_WITH_DIAERESIS{0x00D6};
    static constexpr QChar CAPITAL_U_WITH_DIAERESIS{0x00DC};
    static constexpr QChar CAPITAL_N_WITH_TILDE{0x00D1};
    static constexpr QChar SMALL_A_WITH_ACUTE{0x00E1};
    static constexpr QChar SMALL_E_WITH_ACUTE{0x00E9};
    static constexpr QChar SMALL_I_WITH_ACUTE{0x00ED};
    static constexpr QChar SMALL_O_WITH_ACUTE{0x00F3};
    static constexpr QChar SMALL_U_WITH_ACUTE{0x00FA};
    static constexpr QChar SMALL_A_WITH_DIAERESIS{0x00E4};
    static constexpr QChar SMALL_O_WITH_DIAERESIS{0x00F6};
    static constexpr QChar SMALL_U_WITH_DIAERESIS{0x00FC};
    static constexpr QChar SMALL_N_WITH_TILDE{0x00F1};
    static constexpr QChar SHARP_S{0x00DF};

    /// Only blanks go: unlike QString::trimmed(), tabs, line breaks and no-break spaces stay.
    static QString allTrim(const QString& text);
    static QString leftTrim(const QString& text, const QString& trim = SPACE);
    static QString rightTrim(const QString& text, const QString& trim = SPACE);
    /// Repeats the pad until the text is at least that wide.
    static QString leftPad(const QString& text, int width, const QString& pad);
    static QString rightPad(const QString& text, int width, const QString& pad);
    static QString reverse(QString text);

    /// With its first character in upper case.
    static QString formattedTitleCase(const QString& text);
    /// With a trailing slash, unless it is empty.
    static QString formattedPath(const QString& path);
    static QString formattedResolutionInPixels(double width, double height);

    /// Not anchored: it matches a text that holds an e-mail address anywhere.
    static QRegularExpression regExpEmail();
};

} // namespace fennick::foundation
