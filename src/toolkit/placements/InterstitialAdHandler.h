#pragma once

// A full-screen ad at a fixed point of the app's flow; a new handler for each request. The completion task runs once
// per request, with or without an ad: it is what moves the app on.
//
//     InterstitialAdHandler::request("GameOver", *this, {this, &Game::showBusyIndicator}, {this, &Game::leave});
//
// Callers drop the handler after showOrIgnoreAd(), so a subclass that lets time pass keeps itself alive.

#include "display/navigation/View.h"
#include "toolkit/placements/BaseAdHandler.h"

namespace fennick::display {
class Callout;
}

namespace fennick::toolkit {

class InterstitialAdHandler : public BaseAdHandler {
public:
    using Factory = std::function<std::shared_ptr<InterstitialAdHandler>(const QString& unitName, display::Element&)>;

    /// Until this is set, newInstance() makes handlers that skip their ads.
    static void setClassType(Factory factory);
    [[nodiscard]] static std::shared_ptr<InterstitialAdHandler> newInstance(const QString& unitName,
                                                                            display::Element& owner);

    /// Makes a handler, gives it the tasks and starts it.
    static void request(const QString& unitName, display::Element& owner, Task<> beforeLoading, Task<> completion);

    /// A task that opens the pop-up modally over the owner.
    [[nodiscard]] static Task<> openInternalAd(std::shared_ptr<display::Callout> popup, display::Element& owner);
    /// A task that pushes a screen.
    [[nodiscard]] static Task<> pushView(display::ViewNavigator& navigator, display::ViewFactory view,
                                         std::any data = {});

    InterstitialAdHandler(QString unitName, display::Element& owner);

    /// The screen that asks, over which a house advert opens; null once it is gone.
    [[nodiscard]] display::Element* owner() const { return owner_.lock().get(); }

    virtual void showOrIgnoreAd();

    Task<> taskBeforeLoading;
    Task<> taskCompletion;
    Task<> taskLoadFailure;

private:
    std::weak_ptr<display::Element> owner_;
};

} // namespace fennick::toolkit
