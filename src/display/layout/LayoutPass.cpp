/*
 * Works off a tree's deferred work in rounds until nothing is pending. A round measures if
 * anything needs it, otherwise lays out, otherwise sends one phase of events, so that events go
 * out only when sizes and boxes are settled. Hooks and listeners may invalidate the tree again,
 * which is why each round looks at the root's flags afresh. The pending flags lead the walk down
 * into the branches with work, while the needs flags mark the element itself.
 */
#include "display/layout/LayoutPass.h"

#include "display/elements/Element.h"

#include <algorithm>
#include <array>

namespace fennick::display {

namespace {

/// Far more than any screen needs: each round is one layout or one phase of events.
constexpr int MAX_ROUNDS = 200;

// The shared pointers keep the elements alive while listeners change the tree.
template <class Predicate>
void collectChildrenFirst(Element& element, const Predicate& wanted, std::vector<ElementPtr>& found) {
    for (const auto& child : element.children())
        collectChildrenFirst(*child, wanted, found);
    if (wanted(element))
        found.push_back(shared(&element));
}

} // namespace

// markDone has to make due false; otherwise the same event would be sent round after round until
// run() gives up.
struct LayoutPass::Phase {
    bool (*due)(const Element&);
    void (*markDone)(Element&);
    void (Element::*hook)();
    const EventType<>* event;
};

bool LayoutPass::run(Element& root) {
    for (int round = 0; round < MAX_ROUNDS; ++round) {
        if (root.layout_.measurePending)
            measure(root);
        else if (root.layout_.layoutPending)
            layOut(root);
        else if (!announceNextPhase(root))
            return true;
    }
    return false;
}

void LayoutPass::measure(Element& element) {
    const auto pending = [](const ElementPtr& child) { return child->layout_.measurePending; };
    // Children come first, since a parent's natural size can depend on theirs. Walking a copy
    // keeps the loop valid if the list of children changes meanwhile.
    for (const auto& child : std::vector(element.children_)) {
        if (pending(child))
            measure(*child);
    }

    LayoutState& state = element.layout_;
    // Settled before the element's own measure(), so that a flag set from in there is not
    // overwritten.
    state.measurePending = std::ranges::any_of(element.children_, pending);
    if (std::exchange(state.needsMeasure, false))
        passSizeChangeOn(element, std::exchange(state.naturalSize, element.measure()));
}

void LayoutPass::passSizeChangeOn(Element& element, QSizeF formerNaturalSize) {
    const QSizeF natural = element.layout_.naturalSize;
    // An explicit length hides the natural one, so a change along that axis concerns nobody above.
    const bool newWidth = natural.width() != formerNaturalSize.width() && !element.widthRule_.explicitLength;
    const bool newHeight = natural.height() != formerNaturalSize.height() && !element.heightRule_.explicitLength;
    Element* parent = element.parent_;
    if (!parent || !(newWidth || newHeight))
        return;
    parent->invalidateMeasure();

    // Such an element gets its preferred size as its box whatever its constraints are, so the
    // parent has to set it again.
    if (!element.includeInLayout_)
        return parent->invalidateLayout();

    // A length that the parent dictates stays as it is, so the parent has nothing to lay out.
    const Constraints tie = parent->placesChildrenAbsolutely() ? element.constraints_ : Constraints{};
    const bool widthDictated = element.widthRule_.percent || (tie.left && tie.right);
    const bool heightDictated = element.heightRule_.percent || (tie.top && tie.bottom);
    // Each axis is judged by itself: a text tied left and right that grows only in height still
    // moves what depends on its height.
    if ((newWidth && !widthDictated) || (newHeight && !heightDictated))
        parent->invalidateLayout();
}

void LayoutPass::layOut(Element& element) {
    LayoutState& state = element.layout_;
    // The flag is cleared first, so a request made during layOut() stays set and keeps
    // layoutPending true below, for another round.
    if (std::exchange(state.needsLayout, false)) {
        state.updated = true;
        element.layOut();
    }

    const auto pending = [](const ElementPtr& child) { return child->layout_.layoutPending; };
    // Goes down only after the element's own layout, which may have given the children new boxes.
    for (const auto& child : std::vector(element.children_)) {
        if (pending(child))
            layOut(*child);
    }
    state.layoutPending = state.needsLayout || std::ranges::any_of(element.children_, pending);
}

bool LayoutPass::announceNextPhase(Element& root) {
    static constexpr std::array<Phase, 3> PHASES{{
        {[](const Element& each) { return !each.layout_.created; }, [](Element& each) { each.layout_.created = true; },
         &Element::onCreationComplete, &ElementEvent::CREATION_COMPLETE},
        {[](const Element& each) { return each.layout_.announcedSize != each.size_; },
         [](Element& each) { each.layout_.announcedSize = each.size_; }, &Element::onResize, &ElementEvent::RESIZE},
        {[](const Element& each) { return each.layout_.updated; }, [](Element& each) { each.layout_.updated = false; },
         &Element::onUpdateComplete, &ElementEvent::UPDATE_COMPLETE},
    }};

    for (const Phase& phase : PHASES) {
        std::vector<ElementPtr> due;
        // Collected in full before the first event goes out. Children come before their parent, so
        // a parent's listener finds them already announced.
        collectChildrenFirst(root, phase.due, due);
        for (const auto& element : due) {
            // An earlier listener may have taken it away.
            if (!element->onStage_)
                continue;
            // Marked before the hook and the event, so that a change made by either comes due
            // again: a new size set in a resize listener is announced in a later round.
            phase.markDone(*element);
            (*element.*phase.hook)();
            element->dispatchEvent(*phase.event);
        }
        // Goes back to run() after one phase, so that whatever the listeners invalidated is
        // measured and laid out before the next phase.
        if (!due.empty())
            return true;
    }
    return false;
}

} // namespace fennick::display
