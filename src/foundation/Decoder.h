#pragma once

// Base64 decoding. Characters outside the alphabet, such as line breaks, are skipped, and the first "=" ends the data.

#include <QByteArray>
#include <QString>

namespace fennick::foundation {

struct Decoder {
    static QByteArray decodeToBytes(const QString& base64);
    /// The bytes read as UTF-8.
    static QString decodeToText(const QString& base64);
};

} // namespace fennick::foundation
