/*
 * Makes image elements from pictograms. Flipping and rotating change the picture first and then
 * pass it to createAndScale(), which sets the scale and tint on the new element. The named images
 * at the end are fixed combinations of picture, scale, colour and direction, and several share one
 * picture: SMALLER_THAN also serves as greater-than, logical and, and logical or.
 */
#include "toolkit/symbols/Symbols.h"

#include "foundation/appearance/BaseColors.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

double ScaleStep::regularSize() const {
    // Where dp(1) is 1, SCALE_FACTOR_M gives 0.25 * 128 = 32.
    return dp(baseFactor) * Symbols::REGULAR_SIZE;
}

ImagePtr Symbols::create(const Source& source) {
    return make<Image>(source.picture);
}

ImagePtr Symbols::createAndScale(const Source& source, double scale, const Tint& tint) {
    auto image = create(source);
    if (scale > 0)
        image->setScale(scale);
    // An empty tint passes on no transform, so the picture keeps its own colours.
    image->setTint(tint.transform);
    return image;
}

ImagePtr Symbols::createAndFlip(const Source& source, double scale, const Tint& tint, Qt::Orientations directions) {
    return createAndScale(source.picture.mirrored(directions), scale, tint);
}

ImagePtr Symbols::createAndRotate(const Source& source, double scale, const Tint& tint, double degrees) {
    return createAndScale(source.picture.rotated(degrees), scale, tint);
}

ColorMatrix Symbols::invertFromBlackToWhite() {
    // Four rows, for red, green, blue and alpha, each with four factors and an offset. A colour
    // row yields alpha + 255, which is never below full intensity whatever the pixel's colour. The
    // last row passes alpha on unchanged, so 128 stays 128.
    return {{0, 0, 0, 1, 255, 0, 0, 0, 1, 255, 0, 0, 0, 1, 255, 0, 0, 0, 1, 0}};
}

ImagePtr Symbols::downVote() {
    return createAndFlip(UPVOTE, SCALE_FACTOR_M, BaseColors::RED, FLIP_VERTICAL);
}

ImagePtr Symbols::externalLink() {
    return createAndScale(EXTERNAL_LINK, SCALE_FACTOR_S, BaseColors::GREY);
}

ImagePtr Symbols::flashDefault() {
    return createAndScale(FLASH_DEFAULT, SCALE_FACTOR_M, BaseColors::GREY);
}

ImagePtr Symbols::flashError() {
    return createAndScale(FLASH_ERROR, SCALE_FACTOR_M, BaseColors::RED);
}

ImagePtr Symbols::flashSuccess() {
    return createAndScale(FLASH_SUCCESS, SCALE_FACTOR_M, BaseColors::GREEN);
}

ImagePtr Symbols::greaterThan() {
    return createAndFlip(SMALLER_THAN, SCALE_FACTOR_XS, BaseColors::GREY, FLIP_HORIZONTAL);
}

ImagePtr Symbols::leftArrow() {
    return createAndScale(LEFT_ARROW, SCALE_FACTOR_XXS, BaseColors::WHITE);
}

ImagePtr Symbols::leftQuotationMark() {
    return createAndScale(LEFT_QUOTATION_MARK, SCALE_FACTOR_XS, BaseColors::GREY);
}

ImagePtr Symbols::logicalAnd() {
    // A clockwise quarter turn brings the tip of the sign from the left to the top.
    return createAndRotate(SMALLER_THAN, SCALE_FACTOR_XS, BaseColors::GREY, 90);
}

ImagePtr Symbols::logicalOr() {
    // Three quarter turns bring the tip to the bottom.
    return createAndRotate(SMALLER_THAN, SCALE_FACTOR_XS, BaseColors::GREY, 270);
}

ImagePtr Symbols::noVote() {
    // The thumb points left, between the up and down votes.
    return createAndRotate(UPVOTE, SCALE_FACTOR_M, BaseColors::GREY, 270);
}

ImagePtr Symbols::phone() {
    return createAndScale(PHONE, SCALE_FACTOR_S, BaseColors::GREY);
}

ImagePtr Symbols::rightQuotationMark() {
    return createAndFlip(LEFT_QUOTATION_MARK, SCALE_FACTOR_XS, BaseColors::GREY, FLIP_HORIZONTAL);
}

ImagePtr Symbols::smallerThan() {
    return createAndScale(SMALLER_THAN, SCALE_FACTOR_XS, BaseColors::GREY);
}

ImagePtr Symbols::upVote() {
    return createAndScale(UPVOTE, SCALE_FACTOR_M, BaseColors::GREEN);
}

} // namespace fennick::toolkit
