/*
 * Lays out a bar with navigation at the left, actions at the right and the title or its
 * replacement in the space between. The host's contents and title are copied into the skin's
 * parts, measured, and then placed by the host's skin state. Sizes come from a table row chosen
 * once by screen density. The title's place is worked out apart from that of the title content,
 * because it has its own padding and may be centred on the whole bar.
 */
#include "theme/skins/ActionBarSkin.h"

#include "theme/hosts/ActionBar.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

struct ActionBarSkin::Sizes {
    double contentHeight;
    double titleGroupPadding;
    ShadowSize shadow;
};

namespace {

// Each row holds the content height, the title group's side padding and the shadow. The third is
// for 320 dpi: a height of 86 and a padding of 26.
constexpr DensityTable<ActionBarSkin::Sizes> SIZES{
    {{172, 52, {12, 10}}, {130, 40, {10, 8}}, {86, 26, {8, 6}}, {65, 20, {6, 4}}, {43, 13, {4, 3}}, {32, 10, {3, 2}}}};
constexpr double SHADOW_ALPHA = 0.3;

void fillGroup(Group& group, const ActionBar::Content& content) {
    // Equal contents are left alone, so a change of the title, say, does not take the elements out
    // and add them again.
    if (group.elements() == content)
        return;
    group.removeAllElements();
    for (const auto& element : content)
        group.addElement(element);
}

} // namespace

TitleDisplayComponent::TitleDisplayComponent() : Label({}, "lTextMedium") {
    setMaxDisplayedLines(1);
    setVerticalAlign(VerticalAlign::MIDDLE);
}

ActionBarSkin::ActionBarSkin() : sizes_(forDensity(SIZES)) {}

std::shared_ptr<Group> ActionBarSkin::addContentGroup(const QString& id, HorizontalAlign align, double sidePadding) {
    auto group = addRow({0, Padding::symmetric(sidePadding, 0), align, VerticalAlign::MIDDLE});
    group->setId(id);
    return group;
}

void ActionBarSkin::createChildren() {
    // Read once, when the children are made; drawBackground() relies on this stored value.
    castsShadow_ = style(DROP_SHADOW_VISIBLE, false);
    navigationGroup_ = addContentGroup("navigationGroup", HorizontalAlign::LEFT, 0);
    titleGroup_ = addContentGroup("titleGroup", HorizontalAlign::LEFT, sizes_.titleGroupPadding);
    actionGroup_ = addContentGroup("actionGroup", HorizontalAlign::RIGHT, 0);
    titleDisplay_ = add<TitleDisplayComponent>();
    titleDisplay_->setId("titleDisplay");
}

void ActionBarSkin::commitProperties() {
    const auto& bar = hostAs<ActionBar>();
    fillGroup(*navigationGroup_, bar.navigationContent());
    fillGroup(*titleGroup_, bar.titleContent());
    fillGroup(*actionGroup_, bar.actionContent());
    titleDisplay_->setText(bar.title());
}

QSizeF ActionBarSkin::measure() {
    const Padding& frame = hostAs<ActionBar>().titlePadding();
    // Only what is shown in the middle counts, and the title's own padding is added just for the
    // plain title.
    const QSizeF title = showsTitleContent() ? titleGroup_->preferredSize()
                                             : titleDisplay_->preferredSize() + QSizeF(frame.left + frame.right, 0);
    const QSizeF navigation = navigationGroup_->preferredSize();
    const QSizeF action = actionGroup_->preferredSize();
    const Padding inset = style(PADDING, {});
    // The widths add up, while the tallest part sets the height, which never falls below the
    // content height plus the insets.
    return {inset.left + navigation.width() + title.width() + action.width() + inset.right,
            inset.top + std::max({sizes_.contentHeight, navigation.height(), title.height(), action.height()}) +
                inset.bottom};
}

void ActionBarSkin::layoutContents(double width, double height) {
    const Padding inset = style(PADDING, {});
    const auto place = [&](Element& part, Span span) {
        part.setLayoutBox({span.x, inset.top, span.width, height - inset.top - inset.bottom});
    };
    // A group that the state does not name takes no width, which leaves its space to the title.
    const double navigationWidth = stateContains("Navigation") ? navigationGroup_->preferredSize().width() : 0;
    const double actionWidth = stateContains("Action") ? actionGroup_->preferredSize().width() : 0;
    place(*navigationGroup_, {inset.left, navigationWidth});
    place(*actionGroup_, {width - actionWidth - inset.right, actionWidth});

    // In a bar 720 wide with insets of 10, navigation of 100 and actions of 150, this starts at
    // 110 and is 450 wide.
    const Span free{inset.left + navigationWidth, width - navigationWidth - actionWidth - inset.left - inset.right};
    titleGroup_->setVisible(free.width > 0 && showsTitleContent());
    titleDisplay_->setVisible(free.width > 0 && !showsTitleContent());
    place(*titleGroup_, free);
    place(*titleDisplay_, titleSpan(free, navigationWidth, actionWidth));
    // A centred title has a box of its own width, so its text starts at the left.
    titleDisplay_->setTextAlign(style(TITLE_ALIGN) == HorizontalAlign::RIGHT ? HorizontalAlign::RIGHT
                                                                             : HorizontalAlign::LEFT);
}

ActionBarSkin::Span ActionBarSkin::titleSpan(Span free, double navigationWidth, double actionWidth) const {
    const Padding& frame = hostAs<ActionBar>().titlePadding();
    const Span framed{free.x + frame.left, free.width - frame.left - frame.right};
    // An empty span hides a title whose padding uses up all the free width, and keeps negative
    // widths out of the layout.
    if (framed.width <= 0)
        return {};
    return style(TITLE_ALIGN) == HorizontalAlign::CENTER ? centeredTitleSpan(navigationWidth, actionWidth) : framed;
}

// Centres the title on the whole bar, not on the free space, and shifts it only as far as its
// neighbours require.
ActionBarSkin::Span ActionBarSkin::centeredTitleSpan(double navigationWidth, double actionWidth) const {
    // The bar's right padding keeps the title off the actions, but its left one does not count.
    const Padding& frame = hostAs<ActionBar>().titlePadding();
    const double actionEdge = stateContains("Action") ? width() - actionWidth - style(PADDING, {}).right : width();
    const double leftmost = navigationWidth + frame.left;
    const double rightmost = actionEdge - frame.right;

    const double titleWidth = titleDisplay_->preferredSize().width();
    const double centered = roundUpAtHalf((width() - titleWidth) / 2);
    if (centered < leftmost && centered + titleWidth > rightmost)
        return {leftmost, width() - actionWidth - frame.right - leftmost};
    // In a bar 720 wide with limits 110 and 510, a title of 360 would be centred at 180 and end at
    // 540, so it moves left to 150. The left limit is applied last and wins: a title of 450 starts
    // at 110 and is cut to 400.
    const double x = std::max(std::min(centered, rightmost - titleWidth), leftmost);
    return {x, std::min(titleWidth, rightmost - x)};
}

void ActionBarSkin::drawBackground(Drawing& drawing, double, double) {
    drawing.addRect(box(), chromeFill(*this));
    if (castsShadow_)
        drawing.addShadow(box(), sizes_.shadow.cast(SHADOW_ALPHA));
}

} // namespace fennick::theme
