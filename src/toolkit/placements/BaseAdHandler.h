#pragma once

// Screens never talk to an ad network. They ask the handler of a placement to show its ad, and give it the tasks to
// run before, after or instead of the ad. The handlers of this folder skip every ad and still run the tasks in order;
// the advertising library puts subclasses in their place.

#include "platform/core/Task.h"

#include <QString>

namespace fennick::toolkit {

class BaseAdHandler : public Object {
public:
    /// Whether this handler shows no ads at all.
    [[nodiscard]] virtual bool ignoreAds() const { return true; }

    /// The name of the placement, by which its ad unit is found.
    [[nodiscard]] const QString& unitName() const { return unitName_; }

protected:
    explicit BaseAdHandler(QString unitName) : unitName_(std::move(unitName)) {}

private:
    QString unitName_;
};

} // namespace fennick::toolkit
