#pragma once

// Decodes a picture from Base64 text. The outcome is announced by an event, never from inside the call.

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"

#include <QImage>

namespace fennick::display {

class BitmapDecoder : public EventDispatcher {
public:
    static constexpr EventType<> BITMAP_DECODING_COMPLETE{"BitmapDecodingComplete"};
    static constexpr EventType<> BITMAP_DECODING_INCOMPLETE{"BitmapDecodingIncomplete"};

    /// Clears the bitmap, and replaces a decoding that has not ended yet.
    void decodeToBitmap(const QString& base64);
    /// Null until a decoding has succeeded.
    const QImage& bitmap() const { return bitmap_; }

private:
    QImage bitmap_;
    Timer timer_;
};

} // namespace fennick::display
