/*
 * Lays its items out as a row or a column and gives them a skin that suits the edge. A new
 * alignment leads through setSizeDependingOnAlignment() to one of the two forms, where fixTo()
 * replaces the skin if the edge differs, before the bar's size is set. The look is held once per
 * process: the static setters change it and announce the change through the class's dispatcher.
 * initialize() must run before the first alignment, because fixTo() works on the content group
 * made there.
 */
#include "toolkit/bars/MenuBarBase.h"

#include "display/stage/AspectRatio.h"
#include "toolkit/bars/MenuBarSkin.h"
#include "toolkit/layout/Arranging.h"

namespace fennick::toolkit {

using namespace display;

namespace {

constexpr double BORDER_PADDING = 4; // dp

template <class T>
void changeLook(const char* property, T MenuBarLook::*field, T value) {
    foundation::changeProperty(MenuBarBase::staticEventDispatcher(), property, processWide<MenuBarLook>().*field,
                               value);
}

} // namespace

MenuBarBase::MenuBarBase(const MenuBarLook& look) {
    // Replaces the look without an event, so skins already drawn keep their colours until the next
    // PROPERTY_CHANGE.
    processWide<MenuBarLook>() = look;
}

void MenuBarBase::initialize() {
    Group::initialize();
    contentGroup_ = make<Group>();
    // Items added to the bar land in the content group, while the skin is a direct child of the
    // bar beside it.
    forwardElementsTo(contentGroup_);
    appendChild(contentGroup_);
}

const MenuBarLook& MenuBarBase::sharedLook() {
    return processWide<MenuBarLook>();
}

void MenuBarBase::setStrokeWeight(double weight) {
    changeLook("strokeWeight", &MenuBarLook::strokeWeight, weight);
}

void MenuBarBase::setBackgroundAlpha(double alpha) {
    changeLook("backgroundAlpha", &MenuBarLook::backgroundAlpha, alpha);
}

void MenuBarBase::setBackgroundColor(Rgb color) {
    changeLook("backgroundColor", &MenuBarLook::backgroundColor, color);
}

void MenuBarBase::setStrokeAlpha(double alpha) {
    changeLook("strokeAlpha", &MenuBarLook::strokeAlpha, alpha);
}

void MenuBarBase::setStrokeColor(Rgb color) {
    changeLook("strokeColor", &MenuBarLook::strokeColor, color);
}

EventDispatcher& MenuBarBase::staticEventDispatcher() {
    return foundation::classDispatcher<MenuBarBase>();
}

double MenuBarBase::edgeSize() {
    return dp(BORDER_PADDING) + sharedLook().strokeWeight;
}

BarAlignment MenuBarBase::alignmentDependingOnAspectRatio() {
    if (!AspectRatio::instance())
        return BarAlignment::UNDEFINED;
    return AspectRatio::landscape() ? BarAlignment::VERTICAL : BarAlignment::HORIZONTAL;
}

DropShadow MenuBarBase::dropShadowFilter(double angle) {
    // The distance is in device pixels at every density.
    return {.alpha = 0.2, .blur = dp(8), .angle = angle, .distance = 8};
}

void MenuBarBase::setLayout(BarAlignment alignment, BarFixing horizontalFixing, BarFixing verticalFixing) {
    // An edge of the wrong axis is ignored: (VERTICAL, RIGHT, LEFT) stores RIGHT and leaves
    // verticalFixing_ at its former value.
    if (horizontalFixing == BarFixing::LEFT || horizontalFixing == BarFixing::RIGHT)
        horizontalFixing_ = horizontalFixing;
    if (verticalFixing == BarFixing::TOP || verticalFixing == BarFixing::BOTTOM)
        verticalFixing_ = verticalFixing;
    setAlignment(alignment);
}

void MenuBarBase::setAlignment(BarAlignment alignment) {
    if (std::exchange(alignment_, alignment) != alignment)
        setSizeDependingOnAlignment();
}

void MenuBarBase::setSizeDependingOnAlignment() {
    // UNDEFINED keeps the present skin and size.
    if (alignment_ == BarAlignment::VERTICAL)
        setToVertical();
    else if (alignment_ == BarAlignment::HORIZONTAL)
        setToHorizontal();
}

void MenuBarBase::setToHorizontal() {
    fixTo(verticalFixing_);
    setFullWidth();
    setHeight(horizontalTotalHeight());
}

void MenuBarBase::setToVertical() {
    fixTo(horizontalFixing_);
    setWidth(verticalTotalWidth());
    setFullHeight();
}

void MenuBarBase::fixTo(BarFixing edge) {
    // With the same edge the skin and the item layout stay as they are.
    if (skin_ && skin_->edge() == edge)
        return;
    if (skin_)
        removeChild(skin_.get());
    skin_ = make<MenuBarSkin>(edge);
    // Index 0 puts the skin behind the items.
    insertChild(skin_, 0);
    setStyleName(skin_->barStyleName());

    contentGroup_->setConstraints(skin_->contentConstraints());
    setRowOrColumnLayout(*this, alignment_ != BarAlignment::VERTICAL, {.gap = gap()});
}

} // namespace fennick::toolkit
