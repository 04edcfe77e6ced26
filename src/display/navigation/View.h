#pragma once

// One screen of the view stack, a full-size group. A covered view is destroyed, and built anew when it comes back;
// only its factory and its data survive. Build the children in initialize(): navigator(), data() and returnedObject()
// are known by then, although the view becomes the navigator's active one only afterwards.

#include "display/elements/Group.h"

#include <any>

namespace fennick::display {

class View;
class ViewNavigator;

using ViewFactory = std::function<std::shared_ptr<View>()>;

template <class T>
ViewFactory viewFactory() {
    return [] { return make<T>(); };
}

/// How a view came to be shown.
enum class Arrival { PUSHED, POPPED_BACK_TO };

class View : public Group {
public:
    /// After creation is complete.
    static constexpr EventType<> ACTIVATE{"viewActivate"};
    /// Before the view leaves the stage, be it covered or popped.
    static constexpr EventType<> DEACTIVATE{"viewDeactivate"};
    /// preventDefault() keeps the navigator from popping the view.
    static constexpr EventType<> BACK_KEY_PRESSED{"backKeyPressed"};

    View();

    /// Null for a view that no navigator has built.
    [[nodiscard]] ViewNavigator* navigator() const { return context_.navigator.lock().get(); }
    /// True from the activation to the deactivation.
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] Arrival arrival() const { return context_.arrival; }

    /// What the view was pushed with, or has set since. It survives while the view is covered.
    [[nodiscard]] const std::any& data() const { return context_.data; }
    void setData(std::any data) { context_.data = std::move(data); }
    /// Null unless the data is a T.
    template <class T>
    [[nodiscard]] const T* dataAs() const {
        return std::any_cast<T>(&context_.data);
    }
    template <class T>
    [[nodiscard]] T dataOr(T fallback) const {
        return dataAs<T>() ? *dataAs<T>() : fallback;
    }

    /// What the view above handed back when it was popped, if anything.
    [[nodiscard]] const std::any& returnedObject() const { return context_.returnedObject; }
    template <class T>
    [[nodiscard]] const T* returnedObjectAs() const {
        return std::any_cast<T>(&context_.returnedObject);
    }

    [[nodiscard]] std::string_view styleKind() const override { return "View"; }

protected:
    // Each hook runs just before the listeners of its event.
    virtual void onActivate() {}
    virtual void onDeactivate() {}
    virtual void onBackKeyPressed(const Event&) {}
    /// The app quits while this view is shown. Its window has gone, and the events run on only until the requests that
    /// hold the quit have finished; no other view is built any more. A view that others wait for lets them know here,
    /// as leaving it would.
    virtual void onAppQuit() {}

    /// Asked when the view is popped.
    [[nodiscard]] virtual std::any createReturnObject() { return {}; }

private:
    friend class ViewNavigator;

    struct Context {
        std::weak_ptr<ViewNavigator> navigator;
        Arrival arrival = Arrival::PUSHED;
        std::any data;
        std::any returnedObject;
    };

    static std::shared_ptr<View> build(const ViewFactory& factory, Context context);

    void activate();
    void deactivate();
    /// Returns whether the key is to have its usual effect.
    bool offerBackKey();

    Context context_;
    bool active_ = false;
};

} // namespace fennick::display
