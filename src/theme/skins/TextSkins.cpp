/*
 * Sizes and places the field of single-line and multi-line text controls. The single-line skin
 * centres one line in the padded box. The area puts its field in a scroller that does the
 * scrolling, except during editing on iOS, when the field is held to the visible room and scrolls
 * itself. To keep the caret in view, the area waits for the stage to finish a layout, scrolls, and
 * then reports the caret's new bounds.
 */
#include "theme/skins/TextSkins.h"

#include "display/controls/Scroller.h"
#include "display/stage/Stage.h"
#include "display/text/TextField.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::theme {

using namespace display;
using foundation::DPIGrading;

namespace {

/// What a field needs beside its text, for the caret.
constexpr double TEXT_GUTTER = 4;

// The editor of iOS wraps its lines earlier than a label does.
constexpr double IOS_RIGHT_MARGIN_320 = 19;
constexpr double IOS_RIGHT_MARGIN_160 = 20.6;

constexpr DensityTable<QSizeF> AREA_SIZES{{{1024, 212}, {880, 140}, {612, 106}, {440, 70}, {306, 53}, {220, 35}}};

/// The position nearest to the present one at which a view of this length shows the span.
double scrollToShow(double position, double start, double end, double length) {
    // In a view of 100 at position 0, a span from 90 to 110 gives 10. For a span longer than the
    // view the start wins: 10 to 200 gives 10, not 100.
    return std::min(std::max(position, end - length), start);
}

} // namespace

QSizeF TextInputSkin::measure() {
    return {widthForLimit(textDisplay().fontSize(), TEXT_GUTTER), heightAround(textDisplay().lineHeight())};
}

void TextInputSkin::layoutContents(double width, double height) {
    TextSkinBase::layoutContents(width, height);
    const double line = textDisplay().lineHeight();
    const QRectF room = paddedBox();
    // The prompt shares this box, so its text starts where the typed text will.
    const QRectF field(room.left(), centeredTop(line), room.width(),
                       editingOnIos() ? line : line + textPadding().bottom);
    textDisplay().setLayoutBox(field);
    if (Label* prompt = promptDisplay())
        prompt->setLayoutBox(field);
}

TextAreaSkin::TextAreaSkin() {
    // Replaces the single-line default that the base constructor has set.
    defaultSize_ = forDensity(AREA_SIZES);
    if (onIos_)
        rightMargin_ = densityClass() == DPIGrading::DPI_320 ? IOS_RIGHT_MARGIN_320 : IOS_RIGHT_MARGIN_160;
}

void TextAreaSkin::createChildren() {
    TextSkinBase::createChildren();
    scroller_ = add<Scroller>(make<VGroup>());
    // The base has already added the field to the skin and bound it to the host; this hands it on
    // to the viewport.
    scroller_->viewport().addElement(shared(&textDisplay()));

    textDisplay().scrollToRangeHandler = {this, &TextAreaSkin::scrollToRange};
    textDisplay().addEventListener(TextField::CARET_MOVE, this, &TextAreaSkin::followCaretAfterLayout);
    textDisplay().addEventListener(ElementEvent::RESIZE, this, &TextAreaSkin::followCaretAfterLayout);
    addEventListener(ElementEvent::RESIZE, this, &TextAreaSkin::followCaretAfterLayout);
    // The field's least height hides a change of its text from the scroller, and so from this skin.
    textDisplay().addEventListener(ElementEvent::UPDATE_COMPLETE, this, &TextAreaSkin::invalidateSize);
    hostComponent()->addEventListener(FocusEvent::FOCUS_IN, this, [this] {
        // No real caret has these bounds, so the first report after the focus arrives is sent even
        // if the caret is where it last was.
        reportedCaret_ = {-1, -1, -1, -1};
        callLater({this, &TextAreaSkin::followCaretAfterLayout});
    });
}

QSizeF TextAreaSkin::measure() {
    return {defaultSize_.width(), heightAround(textDisplay().naturalSize().height())};
}

void TextAreaSkin::layoutContents(double width, double height) {
    TextSkinBase::layoutContents(width, height);
    scroller_->setLayoutBox(box());
    scroller_->viewport().setPadding(textPadding());
    if (Label* prompt = promptDisplay()) {
        prompt->setLayoutBox(paddedBox());
        return;
    }
    // Before the sizing, which reads shrunk_ to choose the field's greatest height.
    setShrunk(editingOnIos());
    sizeTextDisplay();
}

void TextAreaSkin::sizeTextDisplay() {
    TextField& field = textDisplay();
    const QSizeF room = paddedBox().size();
    double fieldWidth = std::max(room.width() - rightMargin_, 0.0);
    // Lines that break only where the text says so need a field as wide as the longest, which may
    // exceed the room and is then scrolled sideways.
    if (style(SkinStyle::LINE_BREAK) == LineBreak::EXPLICIT)
        fieldWidth = std::max(fieldWidth, field.naturalSize().width() + TEXT_GUTTER);
    field.setWidth(fieldWidth);
    field.setMinHeight(room.height());
    field.setMaxHeight(shrunk_ ? std::optional(room.height()) : std::nullopt);
}

void TextAreaSkin::setShrunk(bool shrunk) {
    // Runs at each layout, so without a real change the scroll positions must be left alone.
    if (std::exchange(shrunk_, shrunk) == shrunk)
        return;
    // The line at the top stays there, whichever of the two does the scrolling.
    TextField& field = textDisplay();
    if (shrunk)
        field.scrollToLine(qRound(scroller_->verticalScrollPosition() / field.lineHeight()));
    scroller_->setVerticalScrollPosition(shrunk ? 0 : field.firstVisibleLine() * field.lineHeight());
}

void TextAreaSkin::scrollToRange(double characterTop) {
    const double inView = characterTop - scroller_->verticalScrollPosition();
    // A line wholly in view moves nothing: at position 100 in a room of 200, a line of 20 at 280
    // just fits. Otherwise the line goes to the top, as far as the clamp allows.
    if (inView >= 0 && inView + textDisplay().lineHeight() <= paddedBox().height())
        return;
    scroller_->setVerticalScrollPosition(characterTop);
    scroller_->clampScrollPosition();
}

void TextAreaSkin::followCaretAfterLayout() {
    if (!stage() || !textDisplay().editing())
        return;
    // The editor knows where its caret is only once it has followed its field, which it does on this same event.
    stage()->addEventListener(Stage::FRAME_LAID_OUT, this, &TextAreaSkin::followCaret);
    // Asks for a layout, so that the awaited event comes even if nothing else has changed.
    invalidateLayout();
}

void TextAreaSkin::followCaret() {
    if (!stage())
        return;
    // Serves one frame only; left in place, it would pull the view back to the caret after every
    // layout.
    stage()->removeEventListener(Stage::FRAME_LAID_OUT, this, &TextAreaSkin::followCaret);
    const TextField& field = textDisplay();
    if (!field.editing())
        return;

    const QRectF caret = field.caretBounds();
    // On the last line the view goes to the field's end: with a height of 210 and lines of 20, a
    // caret ending at 204 counts as ending at 210.
    const bool onLastLine = caret.bottom() + field.lineHeight() / 2 > field.height();
    const double bottom = onLastLine ? field.height() : caret.bottom();
    const QSizeF room = paddedBox().size();
    Group& view = scroller_->viewport();
    // The field's own coordinates serve as scroll positions, since the viewport's padding shifts
    // the field by as much as the padded box is shifted.
    view.setScrollPosition({scrollToShow(view.scrollPosition().x(), caret.left(), caret.right(), room.width()),
                            scrollToShow(view.scrollPosition().y(), caret.top(), bottom, room.height())});
    scroller_->clampScrollPosition();
    reportCaret();
}

void TextAreaSkin::reportCaret() {
    const QRectF inField = textDisplay().caretBounds();
    // Depends on the scroll position, so it is worked out after the scrolling. A move along the
    // line changes neither top nor bottom and is not reported.
    const QRectF caret(stageToLocal(textDisplay().localToStage(inField.topLeft())), inField.size());
    if (caret.top() != reportedCaret_.top() || caret.bottom() != reportedCaret_.bottom())
        dispatchEvent(CaretBoundsEvent::CHANGE,
                      {.oldBounds = std::exchange(reportedCaret_, caret), .newBounds = caret});
}

} // namespace fennick::theme
