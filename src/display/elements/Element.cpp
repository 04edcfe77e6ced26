// The element's place in the tree, its appearance, its input and its styles. Its box is in ElementGeometry.cpp.

#include "display/elements/Element.h"

#include "display/paint/Layer.h"
#include "display/stage/Stage.h"
#include "display/style/StyleManager.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace fennick::display {

namespace {

// An element comes before its children, and the shared pointers keep the whole subtree alive while
// listeners run in leaveStage().
void collectSubtree(const ElementPtr& element, std::vector<ElementPtr>& found) {
    found.push_back(element);
    for (const auto& child : element->children())
        collectSubtree(child, found);
}

bool isPointerEvent(const Event& event) {
    static constexpr std::array TYPES{&PointerEvent::PRESS, &PointerEvent::MOVE,  &PointerEvent::RELEASE,
                                      &PointerEvent::CLICK, &PointerEvent::WHEEL, &PointerEvent::RELEASE_OUTSIDE};
    return std::ranges::any_of(TYPES, [&](const auto* type) { return type == event.type; });
}

} // namespace

Element::Element() = default;

// A child may be held elsewhere and live on, and its parent_ is a plain pointer that would dangle.
Element::~Element() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

// The root may be cast to Stage only while onStage_ is true, so the flag is checked first.
Stage* Element::stage() const {
    if (!onStage_)
        return nullptr;
    const Element* root = this;
    while (root->parent_)
        root = root->parent_;
    return static_cast<Stage*>(const_cast<Element*>(root));
}

bool Element::contains(const Element* other) const {
    while (other && other != this)
        other = other->parent_;
    return other != nullptr;
}

ElementPtr Element::removeFromParent() {
    return parent_ ? parent_->removeChild(this) : shared(this);
}

void Element::appendChild(ElementPtr child) {
    insertChild(std::move(child), static_cast<int>(children_.size()));
}

void Element::insertChild(ElementPtr child, int index) {
    assert(child && !child->contains(this));
    if (child->parent_ == this)
        return moveChild(child.get(), index);
    // Listeners run in the calls below and may drop the last other reference to this element.
    const auto self = shared(this);
    child->removeFromParent();
    // A listener for the removal may have given it another parent.
    if (child->parent_)
        return;

    children_.insert(children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size())), child);
    child->parent_ = this;
    invalidateSize();
    child->invalidateComposition();
    // An empty change stands for all styles, as inherited ones may differ under the new parent.
    child->announceStyleChange({});
    // A style hook may have moved the child, so its parent is checked again. The host is held so
    // that the guard can restore its flag at the end.
    if (const auto host = shared(stage()); host && child->parent_ == this) {
        const QScopedValueRollback guard(host->layoutBarred_, true);
        child->enterStage();
    }
}

ElementPtr Element::removeChild(const Element* child) {
    if (!child || child->parent_ != this)
        return nullptr;
    const auto self = shared(this);
    const ElementPtr removed = *std::ranges::find(children_, child, &ElementPtr::get);

    // The focus goes first, while the child is still in the tree, so that listeners for its loss
    // find the tree intact.
    if (Stage* host = stage(); host && child->contains(host->focus()))
        host->moveFocusTo(nullptr);
    // A listener for the loss of the focus may have done the rest.
    if (removed->parent_ != this)
        return removed;

    std::erase(children_, removed);
    removed->parent_ = nullptr;
    painting_.vacated |= std::exchange(removed->painting_.bounds, {});
    painting_.descendantChanged = true;
    markAncestorsForPainting();
    invalidateSize();
    // Until this call clears its flags, stage() on the removed element would take that element
    // itself for the Stage, so nothing before it may ask.
    removed->leaveStage();
    // A listener may have handed the focus back.
    if (Stage* host = stage(); host && host->focus() && !host->focus()->onStage_)
        host->moveFocusTo(nullptr);
    return removed;
}

// The index is the child's place after the move: in A B C D, moving A to 2 gives B C A D. Either
// rotation leaves the child at "to". An empty list returns before the clamp, whose upper bound
// would be -1.
void Element::moveChild(const Element* child, int index) {
    const auto from = std::ranges::find(children_, child, &ElementPtr::get);
    if (from == children_.end())
        return;
    const auto to = children_.begin() + std::clamp(index, 0, static_cast<int>(children_.size()) - 1);
    if (from == to)
        return;

    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    (*to)->invalidateComposition();
    // Where children lie by their own positions, a new order moves none of them.
    if (!placesChildrenAbsolutely())
        invalidateLayout();
}

void Element::enterStage() {
    if (onStage_)
        return;
    const auto self = shared(this);
    onStage_ = true;
    onAddedToStage();
    dispatchEvent(ElementEvent::ADDED_TO_STAGE);
    // Parents enter before children. The loop runs over a copy because listeners may change the
    // list, and skips a child that has been taken away meanwhile.
    for (const auto& child : std::vector(children_)) {
        if (onStage_ && child->parent_ == this)
            child->enterStage();
    }
}

void Element::leaveStage() {
    std::vector<ElementPtr> leaving;
    collectSubtree(shared(this), leaving);
    std::erase_if(leaving, [](const ElementPtr& element) { return !element->onStage_; });
    // Clears the flags of the whole subtree before the first listener runs, so that stage() is
    // already null for all that leave.
    forgetStage();
    for (const auto& element : leaving) {
        // An earlier listener may have brought it back.
        if (element->onStage_)
            continue;
        element->onRemovedFromStage();
        element->dispatchEvent(ElementEvent::REMOVED_FROM_STAGE);
    }
}

void Element::forgetStage() {
    onStage_ = false;
    for (const auto& child : children_)
        child->forgetStage();
}

void Element::requestStageFrame() const {
    if (Stage* host = stage())
        host->requestFrame();
}

void Element::setVisible(bool visible) {
    if (std::exchange(visible_, visible) != visible)
        invalidateComposition();
}

void Element::setAlpha(double alpha) {
    if (std::exchange(alpha_, alpha) != alpha)
        invalidateComposition();
}

void Element::keepAsLayer() {
    keptAsLayer_ = true;
    invalidatePaint();
}

void Element::setClipped(bool clipped) {
    if (std::exchange(clipped_, clipped) == clipped)
        return;
    invalidateLayout();
    invalidatePaint();
}

void Element::setFilters(Filters filters) {
    if (filters_ == filters)
        return;
    filters_ = std::move(filters);
    invalidateComposition();
}

void Element::setTint(const std::optional<ColorTransform>& tint) {
    if (std::exchange(tint_, tint) != tint)
        invalidateComposition();
}

void Element::invalidatePaint() {
    painting_.lookChanged = true;
    markAncestorsForPainting();
}

void Element::invalidateComposition() {
    painting_.compositionChanged = true;
    markAncestorsForPainting();
}

void Element::markAncestorsForPainting() {
    // Marks the whole path up to the root, so that a change deep in the tree can be found from
    // above.
    for (Element* each = parent_; each; each = each->parent_)
        each->painting_.descendantChanged = true;
    requestStageFrame();
}

void Element::setEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) != enabled)
        invalidateComposition();
}

bool Element::hasFocus() const {
    const Stage* host = stage();
    return host && host->focus() == this;
}

void Element::setFocus() {
    if (Stage* host = stage())
        host->moveFocusTo(this);
}

std::shared_ptr<EventDispatcher> Element::eventParent() const {
    return shared(parent_);
}

void Element::prepareEvent(Event& event) {
    if (isPointerEvent(event)) {
        auto& pointer = static_cast<PointerEvent&>(event);
        // Worked out anew for each element that prepares the event, in that element's own
        // coordinates.
        pointer.localPoint = stageToLocal(pointer.stagePoint);
    }
}

void Element::setStyleName(const QString& names) {
    const QStringList list = names.split(u' ', Qt::SkipEmptyParts);
    // Only the split names are compared, so additional blanks announce no change.
    if (std::exchange(styleNames_, list) != list)
        announceStyleChange({});
}

void Element::clearStyle(const StyleKeyBase& key) {
    if (ownStyles_.clear(key))
        announceStyleChange({&key});
}

// The element's own value wins over the style sheet, and both over the parent. The parent searches
// in the same order, so a value from its sheet can be inherited too.
const std::any* Element::findStyle(const StyleKeyBase& key) const {
    if (const std::any* own = ownStyles_.find(key))
        return own;
    if (const std::any* declared = StyleManager::instance().find(styleKind(), styleNames_, key))
        return declared;
    return key.inherits && parent_ ? parent_->findStyle(key) : nullptr;
}

void Element::announceStyleChange(StyleChange change) {
    if (!enabled_ && change.affects(Style::DISABLED_ALPHA))
        invalidateComposition();
    onStyleChanged(change);
    // A key that is not inherited cannot affect the children, while a null key goes through the
    // whole subtree.
    if (change.key && !change.key->inherits)
        return;
    for (const auto& child : std::vector(children_))
        child->announceStyleChange(change);
}

} // namespace fennick::display
