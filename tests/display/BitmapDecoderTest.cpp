/*
 * Checks that the decoder reports its outcome by an event from the clock, not from within the call
 * that starts it.
 */
#include "display/paint/BitmapDecoder.h"
#include "support/Fixture.h"

namespace fennick::display {
namespace {

using BitmapDecoderTest = test::Fixture;

TEST_F(BitmapDecoderTest, AnnouncesSuccessAndFailureLater) {
    const auto decoder = make<BitmapDecoder>();
    std::string outcome;
    decoder->addEventListener(BitmapDecoder::BITMAP_DECODING_COMPLETE, owner, [&] { outcome += "complete "; });
    decoder->addEventListener(BitmapDecoder::BITMAP_DECODING_INCOMPLETE, owner, [&] { outcome += "incomplete "; });

    decoder->decodeToBitmap(QByteArray("P1 2 1 0 1\n").toBase64()); // a portable bitmap of two pixels
    EXPECT_EQ(outcome, "");
    clock.advance(0ms);
    EXPECT_EQ(decoder->bitmap().size(), QSize(2, 1));

    decoder->decodeToBitmap("bm8gcGljdHVyZQ==");
    // The second call drops the earlier picture at once, before its failure is announced, so a
    // stale bitmap is never taken for the new one.
    EXPECT_TRUE(decoder->bitmap().isNull());
    clock.advance(0ms);
    EXPECT_EQ(outcome, "complete incomplete ");
}

} // namespace
} // namespace fennick::display
