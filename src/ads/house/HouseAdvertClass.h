#pragma once

// A kind of house advert as a value, which can be listed and compared, and called to make an advert of its kind.

#include "platform/core/Object.h"

namespace fennick::display {
class Callout;
}

namespace fennick::ads {

using HouseAdvertClass = std::shared_ptr<display::Callout> (*)();

template <class Advert>
std::shared_ptr<display::Callout> houseAdvertClass() {
    return make<Advert>();
}

} // namespace fennick::ads
