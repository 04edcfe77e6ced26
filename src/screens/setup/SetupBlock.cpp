/*
 * Gives the boxes of the start screens their padding and a uniform caption, alone or in a row with
 * a button for changes.
 */
#include "screens/setup/SetupBlock.h"

#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/layout/Texts.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double GAP = 8;
constexpr double HORIZONTAL_PADDING = 12;
constexpr double VERTICAL_PADDING = 10;

void addCaptionTo(Group& group, const QString& text) {
    toolkit::addText(group, text, "mTextMedium", BaseColors::primaryColor());
}

} // namespace

SetupBlock::SetupBlock() {
    setColumnLayout({.gap = dp(GAP), .padding = Padding::symmetric(dp(HORIZONTAL_PADDING), dp(VERTICAL_PADDING))});
}

void SetupBlock::addCaption(const QString& text) {
    addCaptionTo(*this, text);
}

std::shared_ptr<toolkit::BitmapButton> SetupBlock::addCaptionWithChangeButton(const QString& text) {
    // Caption and button share a row, so they count as one element of the column, just like a
    // caption alone. StartGame depends on this: it expects the caption at index 0 and replaces
    // what is at index 1.
    const auto row = addRow({.gap = dp(GAP), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    addCaptionTo(*row, text);
    return row->add<toolkit::SmallChangeButton>();
}

} // namespace fennick::screens
