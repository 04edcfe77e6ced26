/*
 * Builds a button from a background, a pictogram and an optional label, and turns pointer events
 * into clicked(). Its look is made first, since the background asks it for the stroke's alpha. One
 * process-wide record names the pressed button: beginPress() fills it, and a click, a release
 * outside, disabling or removal from the stage empties it. Because only the recorded button may
 * click, a press that was ended early produces none. Colours are applied at onCreationComplete(),
 * after subclasses have set their styles in initialize().
 */
#include "toolkit/buttons/BitmapButton.h"

#include "platform/core/ProcessWide.h"
#include "toolkit/layout/Arranging.h"

namespace fennick::toolkit {

using namespace display;

namespace {

/// Device pixels by which a pictogram without a label sits above and left of the centre.
constexpr double LONE_SYMBOL_OFFSET = 1;

// Held weakly, so that a button destroyed in mid-press counts as none and the next press can
// begin.
struct PressRecord {
    std::weak_ptr<BitmapButton> button;
};

// Leaves the element invisible and without extent; both have to be undone to show it again.
void collapse(Element& element) {
    element.setVisible(false);
    element.setScale(0);
}

} // namespace

// The symbol must not be null. Its scale is read through symbol_, as the parameter has been moved
// from, so symbol_ has to be declared ahead of initialSymbolScale_.
BitmapButton::BitmapButton(ElementPtr symbol, ButtonOptions options)
    : options_(std::move(options)), symbol_(std::move(symbol)),
      initialSymbolScale_(symbol_->scaleX(), symbol_->scaleY()) {}

void BitmapButton::initialize() {
    Group::initialize();
    look_ = options_.look(*this);
    createBackground();
    createContentGroup();
    look_->initializeFilters();
}

void BitmapButton::createBackground() {
    background_ = add<Rect>(std::nullopt, options_.radius);
    background_->setFullSize();
    background_->setHitArea(HitArea::NONE);
    if (options_.strokeWeight > 0)
        background_->setStroke(Stroke{SolidColor{.alpha = look_->strokeAlpha()}, options_.strokeWeight});
}

void BitmapButton::createContentGroup() {
    contentGroup_ = add<Group>();
    // The button itself takes the pointer, so that its content may change in mid-press.
    contentGroup_->setHitArea(HitArea::NONE);

    const auto padding =
        Padding::symmetric(std::trunc(options_.horizontalPadding), std::trunc(options_.verticalPadding));
    if (positionOfLabel() == LabelPosition::NONE) {
        // With a padding of 6 the left and top insets are 5 and the right and bottom ones 7: the
        // content moves by 1 and keeps its size.
        contentGroup_->setConstraints({.left = padding.left - LONE_SYMBOL_OFFSET,
                                       .top = padding.top - LONE_SYMBOL_OFFSET,
                                       .right = padding.right + LONE_SYMBOL_OFFSET,
                                       .bottom = padding.bottom + LONE_SYMBOL_OFFSET});
    } else {
        const ListLayout centered{0, padding, HorizontalAlign::CENTER, VerticalAlign::MIDDLE};
        const bool beside = positionOfLabel() == LabelPosition::LEFT || positionOfLabel() == LabelPosition::RIGHT;
        setRowOrColumnLayout(*contentGroup_, beside, centered);
        contentGroup_->setFullSize();
        createLabelGroup();
    }
    placeSymbol();
}

void BitmapButton::createLabelGroup() {
    labelGroup_ = contentGroup_->add<Group>();
    // Added before the label, so it lies behind the text.
    labelBackground_ = labelGroup_->add<Rect>();
    labelBackground_->setFullSize();
    label_ = labelGroup_->add<Label>();
}

void BitmapButton::placeSymbol() {
    if (positionOfLabel() == LabelPosition::NONE)
        symbol_->setConstraints(Constraints::centered());
    const bool labelFirst = positionOfLabel() == LabelPosition::TOP || positionOfLabel() == LabelPosition::LEFT;
    // Without a label the group is empty and takes the symbol at 0; with LEFT or TOP, 1 puts it
    // after the label group.
    contentGroup_->addElementAt(symbol_, labelFirst ? 1 : 0);
}

void BitmapButton::onCreationComplete() {
    Group::onCreationComplete();
    addEventListener(PointerEvent::PRESS, this, &BitmapButton::beginPress);
    // Every gesture ends in one of these two, and the click follows all listeners of the release.
    addEventListener(PointerEvent::CLICK, this, &BitmapButton::endPressWithClick);
    addEventListener(PointerEvent::RELEASE_OUTSIDE, this, &BitmapButton::endPress);
    look_->setColorsAccordingToStyles();
    look_->colorizeBackgroundInitially();
}

BitmapButton* BitmapButton::mouseDown() {
    return processWide<PressRecord>().button.lock().get();
}

void BitmapButton::clearMouseDown() {
    if (const auto pressed = std::exchange(processWide<PressRecord>().button, {}).lock())
        pressed->look_->hideMouseOverEffect();
}

void BitmapButton::beginPress() {
    // A second press is ignored while a button is held, and a click on another button then fails
    // the test in endPressWithClick().
    if (mouseDown())
        return;
    processWide<PressRecord>().button = weak(this);
    look_->showMouseOverEffect();
}

void BitmapButton::endPress() {
    if (mouseDown() == this)
        clearMouseDown();
}

void BitmapButton::endPressWithClick() {
    if (mouseDown() != this)
        return;
    // Comes before the task, which may remove or disable this button and then finds no press left
    // to end.
    clearMouseDown();
    clicked();
}

void BitmapButton::setEnabled(bool enabled) {
    if (!enabled)
        endPress();
    Group::setEnabled(enabled);
}

void BitmapButton::onRemovedFromStage() {
    Group::onRemovedFromStage();
    endPress();
}

void BitmapButton::setColors(Rgb color, Rgb backgroundColor) {
    setStyle(Style::COLOR, color);
    setStyle(Style::BACKGROUND_COLOR, backgroundColor);
}

void BitmapButton::setUpLabel(const QString& text, const QString& styleName, double gap) {
    // Needs a label position, since with NONE no label is made.
    label_->setText(text);
    label_->setStyleName(styleName);
    contentGroup_->setGap(gap);
}

Image* BitmapButton::symbolImage() const {
    return dynamic_cast<Image*>(symbol());
}

Group* BitmapButton::symbolGroup() const {
    return dynamic_cast<Group*>(symbol());
}

void BitmapButton::setSymbol(ElementPtr symbol) {
    contentGroup_->removeElement(symbol_);
    symbol_ = std::move(symbol);
    placeSymbol();
}

void BitmapButton::setSymbolSource(Symbol symbol) {
    // The symbol must be an Image; for other kinds symbolImage() is null.
    symbolImage()->setSource(Symbols::picture(symbol));
}

void BitmapButton::hideLabel() {
    collapse(*label_);
}

void BitmapButton::showLabel() {
    label_->setVisible(true);
    label_->setScale(1);
}

void BitmapButton::hideSymbol() {
    collapse(*symbol_);
}

void BitmapButton::showSymbol() {
    symbol_->setVisible(true);
    // Goes back to the scale found by the constructor, as 1 would enlarge a symbol made at 0.5.
    symbol_->setScale(initialSymbolScale_.width(), initialSymbolScale_.height());
}

} // namespace fennick::toolkit
