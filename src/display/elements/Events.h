#pragma once

// The events of elements: life cycle, pointer, keys and focus.

#include "platform/core/EventDispatcher.h"

#include <QPointF>

namespace fennick::display {

class Element;

/// In the order in which an element meets them. None of them bubbles.
namespace ElementEvent {
/// At once when the element comes onto the stage; parents first.
inline constexpr EventType<> ADDED_TO_STAGE{"addedToStage"};
/// Once, after the element's first layout; children first.
inline constexpr EventType<> CREATION_COMPLETE{"creationComplete"};
/// After a layout in which the element's size has changed.
inline constexpr EventType<> RESIZE{"resize"};
/// After each layout of the element itself.
inline constexpr EventType<> UPDATE_COMPLETE{"updateComplete"};
inline constexpr EventType<> REMOVED_FROM_STAGE{"removedFromStage"};
} // namespace ElementEvent

struct PointerEvent : Event {
    /// To the element under the pointer.
    static const EventType<PointerEvent> PRESS;
    /// To the pressed element, wherever the pointer is. There are no moves without a press.
    static const EventType<PointerEvent> MOVE;
    /// To the element under the pointer.
    static const EventType<PointerEvent> RELEASE;
    /// To the pressed element and each of its ancestors that the release has missed, and on a cancelled press.
    static const EventType<PointerEvent> RELEASE_OUTSIDE;
    /// After the release, to the innermost element that holds both the press and the release.
    static const EventType<PointerEvent> CLICK;
    /// To the element under the pointer.
    static const EventType<PointerEvent> WHEEL;

    QPointF stagePoint;
    /// In the coordinates of the current target.
    QPointF localPoint;
    /// For WHEEL: the pixels to scroll, positive towards the top and the left.
    QPointF wheelDelta;

    [[nodiscard]] Element* targetElement() const;
    [[nodiscard]] Element* currentElement() const;
};

inline constexpr EventType<PointerEvent> PointerEvent::PRESS{"press", Bubbles::YES};
inline constexpr EventType<PointerEvent> PointerEvent::MOVE{"move", Bubbles::YES};
inline constexpr EventType<PointerEvent> PointerEvent::RELEASE{"release", Bubbles::YES};
inline constexpr EventType<PointerEvent> PointerEvent::RELEASE_OUTSIDE{"releaseOutside"};
inline constexpr EventType<PointerEvent> PointerEvent::CLICK{"click", Bubbles::YES};
inline constexpr EventType<PointerEvent> PointerEvent::WHEEL{"wheel", Bubbles::YES};

/// Goes to the element with the focus, or to the stage if there is none.
struct KeyEvent : Event {
    static const EventType<KeyEvent> KEY_DOWN;

    Qt::Key key = Qt::Key_unknown;

    [[nodiscard]] bool isBackKey() const { return key == Qt::Key_Back || key == Qt::Key_Escape; }
};

inline constexpr EventType<KeyEvent> KeyEvent::KEY_DOWN{"keyDown", Bubbles::YES};

namespace FocusEvent {
inline constexpr EventType<> FOCUS_IN{"focusIn", Bubbles::YES};
inline constexpr EventType<> FOCUS_OUT{"focusOut", Bubbles::YES};
} // namespace FocusEvent

} // namespace fennick::display
