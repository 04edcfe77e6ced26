// Opens any screen without going through the splash and the home screen.
//
//     tools::loadAppState(driver);
//     Settings::set(...); // whatever the screen is to find
//     const auto screen = tools::openScreen<Admin>(driver);
#pragma once

#include "display/navigation/ViewNavigator.h"
#include "driver/StageDriver.h"

namespace fennick::tools {

/// Does what the app's start does, short of signing on: the wiring with the adverts, the settings from the storage
/// folder, the language, the empty account, cards, sounds and level. Make a test server afterwards, or connect it
/// again.
void loadAppState(StageDriver& driver);

/// Puts the whole app on the stage, as its window does. Make a test server first, if there is to be one.
void launchApp(StageDriver& driver);
/// Also waits until the splash is gone and the home screen is idle, and returns whether that came about.
bool startApp(StageDriver& driver);

/// The stage's navigator. If there is none, it makes one whose first view is empty and stands for the home screen.
display::ViewNavigator& navigatorOf(StageDriver& driver);

/// Pushes a screen and settles. Null if the screen has moved on by itself.
template <class T>
std::shared_ptr<T> openScreen(StageDriver& driver, std::any data = {}) {
    display::ViewNavigator& navigator = navigatorOf(driver);
    navigator.pushView<T>(std::move(data));
    driver.settle();
    return shared(navigator.activeViewAs<T>());
}

} // namespace fennick::tools
