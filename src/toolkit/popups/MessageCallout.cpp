/*
 * Builds the message pop-up as a column: a group with the symbol and the text above a row of
 * buttons. The constructor makes this tree, and symbol and buttons are added to it later. Each
 * resize then decides whether the group is a row or a column, and how wide the text may become.
 */
#include "toolkit/popups/MessageCallout.h"

#include "display/stage/AspectRatio.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::toolkit {

using namespace display;
using foundation::BaseColors;

namespace {

// In dp
constexpr double INNER_PADDING = 16;
constexpr double HORIZONTAL_GAP_BETWEEN_IMAGE_AND_TEXT = 16;
constexpr double GAP = 8;
constexpr double WARNING_HEIGHT_IN_LANDSCAPE = 200;
/// What the largest symbol needs above two lines of text and the buttons.
constexpr double LEAST_HEIGHT_FOR_A_COLUMN = 240;

} // namespace

MessageCallout::MessageCallout(const QString& message) {
    const auto column = addColumn({.gap = dp(GAP), .padding = Padding::all(dp(INNER_PADDING))});
    column->setFullSize();

    messageGroup_ = column->addRow({.gap = dp(HORIZONTAL_GAP_BETWEEN_IMAGE_AND_TEXT),
                                    .padding = Padding::symmetric(dp(GAP), 0),
                                    .horizontalAlign = HorizontalAlign::CENTER,
                                    .verticalAlign = VerticalAlign::MIDDLE});
    messageGroup_->setFullSize();
    messageLabel_ = messageGroup_->add<Label>(message, "lTextNormal", BaseColors::BLACK);

    buttonRow_ = column->addRow({.gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER});
    buttonRow_->setFullWidth();
}

void MessageCallout::setSymbol(ElementPtr symbol) {
    messageGroup_->removeElement(symbol_);
    // Index 0 puts the symbol before the label, which means left of it in a row and above it in a
    // column.
    symbol_ = messageGroup_->addElementAt(std::move(symbol), 0);
}

std::shared_ptr<Button> MessageCallout::addButton(const QString& label, double width, const QString& styleName) {
    auto button = buttonRow_->add<Button>(label, styleName);
    button->setMinWidth(width);
    return button;
}

std::shared_ptr<Button> MessageCallout::addButton(const QString& label, double width, PopUpResult result,
                                                  const QString& styleName) {
    auto button = addButton(label, width, styleName);
    // Bound to the button, so that a constructor can add it.
    button->addEventListener(PointerEvent::CLICK, button, [&clicked = *button, result = std::move(result)] {
        // The pop-up is looked up at the time of the click, so the button need not be inside one
        // when it is made. Without such an ancestor the click closes nothing.
        if (auto* popup = clicked.ancestor<Callout>())
            popup->close(result.commit, result.data);
    });
    return button;
}

// Only stores the new small height and the flag; the next resize() applies them.
void MessageCallout::takeWarningLook() {
    warningLook_ = true;
    setSymbol(Symbols::createAndScale(Symbols::WARNING, Symbols::SCALE_FACTOR_M, BaseColors::RED));
    messageLabel_->setColor(BaseColors::GREY);
    calloutLayout().setSmallHeightInLandscapeMode(dp(WARNING_HEIGHT_IN_LANDSCAPE));
}

bool MessageCallout::symbolStandsBeside() const {
    // Without a symbol the answer is no, which also centres the text. In portrait, a pop-up 230 dp
    // high puts the symbol beside the text, one 300 dp high puts it above, and a warning has it
    // beside the text at any height.
    return symbol_ && (warningLook_ || AspectRatio::landscape() || height() < dp(LEAST_HEIGHT_FOR_A_COLUMN));
}

void MessageCallout::resize() {
    // Goes first, because the choice below depends on the new height and the label's limit on the
    // new width.
    CenteredCallout::resize();

    const bool beside = symbolStandsBeside();
    const ListLayout layout = messageGroup_->listLayout();
    setRowOrColumnLayout(*messageGroup_, beside, layout);
    messageLabel_->setTextAlign(beside ? HorizontalAlign::LEFT : HorizontalAlign::CENTER);

    // A short message keeps its natural width, so that it stays centred together with its symbol.
    const double symbolRoom = beside ? symbol_->preferredSize().width() * symbol_->scaleX() + layout.gap : 0;
    // With a width of 480, paddings of 32 in total, a scaled symbol of 48 and a gap of 16, the
    // label may take 384. In a column the symbol takes no width from it, which leaves 448.
    const double paddings = 2 * dp(INNER_PADDING) + layout.padding.left + layout.padding.right;
    messageLabel_->setMaxWidth(std::max(width() - paddings - symbolRoom, 0.0));
}

} // namespace fennick::toolkit
