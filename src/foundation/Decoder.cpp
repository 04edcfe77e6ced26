/*
 * Cuts the text at its first "=", decodes what is left from Base64, and reads those bytes as UTF-8
 * when text is wanted.
 */
#include "foundation/Decoder.h"

namespace fennick::foundation {

QByteArray Decoder::decodeToBytes(const QString& base64) {
    return QByteArray::fromBase64(base64.section('=', 0, 0).toLatin1());
}

QString Decoder::decodeToText(const QString& base64) {
    return QString::fromUtf8(decodeToBytes(base64));
}

} // namespace fennick::foundation
