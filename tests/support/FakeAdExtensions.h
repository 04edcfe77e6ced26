#pragma once

// Ad extensions that record what they are asked and report what a test tells them to.

#include "platform/ads/AdExtensions.h"
#include "platform/core/ProcessWide.h"

#include <QHash>
#include <QSet>
#include <QStringList>

namespace fennick::test {

using AdOutcome = platform::AdExtensionEvent::Outcome;

/// One script behind both extensions. Its construction puts them into their slots.
class FakeAdNetwork {
public:
    FakeAdNetwork();

    void report(const EventType<platform::AdExtensionEvent>& about, AdOutcome outcome, platform::AdData data = {});

    /// Every call so far, as its name and then its unit id or banner name: "cacheVideo unit-2-UndoLastMove".
    QStringList calls;
    /// The names of the calls that throw.
    QSet<QString> failing;
    /// What to do inside a call, by its name.
    QHash<QString, std::function<void()>> during;
    bool supported = true;
    bool ready = true;
    platform::AdParameters parameters;

private:
    class Primary;
    class Secondary;

    void call(const QString& name, const QString& argument = {});

    std::vector<std::shared_ptr<EventDispatcher>> extensions_;
};

} // namespace fennick::test
