#pragma once

// The home screen of the free edition, which advertises the maker's other apps below the cover.

#include "home/CoverColumn.h"
#include "home/HomeScreen.h"

namespace fennick::home {

class HomeScreenFE : public HomeScreen {
protected:
    void initialize() override {
        HomeScreen::initialize();
        coverColumn().addMoreFromBanner();
    }
};

} // namespace fennick::home
