#pragma once

// Shows a part of a group, its viewport, and lets the user move that part by dragging, flinging and the wheel.
// A drag cancels the press of what it began on. Its natural size is the viewport's, so give it a size.
//
//     auto scroller = add<Scroller>(make<VGroup>());
//     scroller->setFullSize();
//     scroller->viewport().add<Label>(text);

#include "display/elements/Group.h"
#include "platform/core/Clock.h"

namespace fennick::display {

class Animation;

class Scroller : public Element {
public:
    /// Takes the viewport from its former parent, and clips it.
    explicit Scroller(std::shared_ptr<Group> viewport);

    [[nodiscard]] Group& viewport() const { return *viewport_; }

    [[nodiscard]] double verticalScrollPosition() const { return viewport_->scrollPosition().y(); }
    /// Not limited to the content: a form may lift its last field to the top.
    void setVerticalScrollPosition(double position);
    /// How far the content reaches beyond the viewport on each axis; never below 0.
    [[nodiscard]] QPointF maxScrollPosition() const;
    /// Brings the position back within the content.
    void clampScrollPosition() { scrollTo(viewport_->scrollPosition()); }

    /// Scrolls by the least distance that shows the element; of one that is too large, the top. If a layout is
    /// pending, it does so again after it.
    void ensureElementIsVisible(const Element& element);

    [[nodiscard]] std::string_view styleKind() const override { return "Scroller"; }

protected:
    void initialize() override;
    QSizeF measure() override;
    void layOut() override;

private:
    struct Sample {
        Milliseconds time;
        QPointF position;
    };

    struct Drag {
        QPointF startPoint;
        QPointF startPosition;
        /// The scroll distance per pixel that the pointer moves; none until the press has become a drag.
        std::optional<QPointF> ratio;
        bool onThumb = false;
        std::vector<Sample> samples;
    };

    void onPress(const PointerEvent& event);
    void onMove(const PointerEvent& event);
    void onRelease();
    void onWheel(const PointerEvent& event);
    void onViewportUpdated();
    [[nodiscard]] std::optional<QPointF> dragRatioFor(QPointF distance) const;
    void fling(QPointF velocity);
    void reveal(const Element& element);
    void scrollTo(QPointF position);
    void placeThumb();

    std::shared_ptr<Group> viewport_;
    ElementPtr thumb_;
    std::shared_ptr<Animation> fling_;
    std::optional<Drag> drag_;
    QPointF knownMaximum_;
};

/// How far the pointer may stray before a press becomes a drag.
[[nodiscard]] double dragThreshold();

} // namespace fennick::display
