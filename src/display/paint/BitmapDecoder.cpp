/*
 * The call itself only empties the bitmap and starts a zero-length timer, whose callback decodes
 * its own copy of the text and dispatches the outcome.
 */
#include "display/paint/BitmapDecoder.h"

#include "foundation/Decoder.h"

namespace fennick::display {

void BitmapDecoder::decodeToBitmap(const QString& base64) {
    bitmap_ = {};
    const auto decode = [this, base64] {
        bitmap_ = QImage::fromData(foundation::Decoder::decodeToBytes(base64));
        dispatchEvent(bitmap_.isNull() ? BITMAP_DECODING_INCOMPLETE : BITMAP_DECODING_COMPLETE);
    };
    timer_.startOnce(0ms, {this, decode});
}

} // namespace fennick::display
