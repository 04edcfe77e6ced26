// The base of the screens' tests: the state of a started app with nobody signed on, and a game server.
//
//     signOnAsGuest();
//     const auto screen = open<Rankings>();
//     awaitReplies();
#pragma once

#include "app-state/AppState.h"
#include "support/WithServer.h"
#include "support/gui/StageFixture.h"

namespace fennick::test {

class AppFixture : public WithServer<StageFixture, test_server::Wire::DIRECT> {
protected:
    AppFixture() {
        tools::loadAppState(*this);
        server.connectApp();
    }

    /// Its first view is empty, and stands for the home screen.
    display::ViewNavigator& navigator() { return tools::navigatorOf(*this); }
    template <class T>
    std::shared_ptr<T> open(std::any data = {}) {
        return tools::openScreen<T>(*this, std::move(data));
    }
    /// The active view, or null if that is no T.
    template <class T>
    T* active() {
        return navigator().activeViewAs<T>();
    }

    void tapBackArrow() {
        wait(400ms); // or it would count as the second half of a double tap
        tap(findId("back"));
    }
};

} // namespace fennick::test
