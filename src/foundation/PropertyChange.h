#pragma once

// How a class-wide value that others follow announces a change.

#include "platform/core/EventDispatcher.h"
#include "platform/core/ProcessWide.h"

#include <QVariant>

namespace fennick::foundation {

struct PropertyChangeEvent : Event {
    QString property;
    QVariant oldValue;
    QVariant newValue;
};

inline constexpr EventType<PropertyChangeEvent> PROPERTY_CHANGE{"propertyChange"};

/// Assigns the value and announces it, unless the field holds it already.
template <class T>
void changeProperty(EventDispatcher& dispatcher, const char* property, T& field, const std::type_identity_t<T>& value) {
    if (field == value)
        return;
    const T oldValue = std::exchange(field, value);
    dispatcher.dispatchEvent(PROPERTY_CHANGE,
                             {{}, property, QVariant::fromValue(oldValue), QVariant::fromValue(value)});
}

/// The dispatcher of a class's own announcements, one for each class.
template <class Class>
EventDispatcher& classDispatcher() {
    struct Holder {
        std::shared_ptr<EventDispatcher> dispatcher = make<EventDispatcher>();
    };
    return *processWide<Holder>().dispatcher;
}

} // namespace fennick::foundation
