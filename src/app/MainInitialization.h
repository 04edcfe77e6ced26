#pragma once

// Assembles the product: fills the slots that the libraries leave open, before the first screen is built.

#include "display/navigation/View.h"

namespace fennick::app {

struct MainInitialization {
    static display::ViewFactory firstView();
    static void initialize();
};

} // namespace fennick::app
