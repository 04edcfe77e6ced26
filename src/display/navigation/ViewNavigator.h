#pragma once

// The stack of views, of which only the top one exists. The stack changes at once, the active view on the next turn of
// the event loop: a handler that navigates finishes on its own view, and several steps in a row build only the last
// view. The back key pops the active view unless that objects; the first view is never popped.

#include "display/navigation/View.h"

namespace fennick::display {

class ViewNavigator : public Group {
public:
    /// After another view has become the active one.
    static constexpr EventType<> VIEW_CHANGE{"viewChange"};

    /// The navigator that was made last, or null once it is gone.
    static ViewNavigator* current();

    void pushView(ViewFactory factory, std::any data = {});
    template <std::derived_from<View> T>
    void pushView(std::any data = {}) {
        pushView(viewFactory<T>(), std::move(data));
    }
    void popView();
    void popToFirstView();
    /// At the app's quit: tells the active view, and builds no other one from then on, since nobody would see it.
    void quitApp();

    /// The number of views on the stack.
    [[nodiscard]] int length() const { return static_cast<int>(stack_.size()); }
    [[nodiscard]] View* activeView() const { return activeView_.get(); }
    /// Null unless the active view is a T (a class or an interface).
    template <class T>
    [[nodiscard]] T* activeViewAs() const {
        return dynamic_cast<T*>(activeView());
    }

protected:
    void initialize() override;
    void onAddedToStage() override;

private:
    struct Entry {
        ViewFactory factory;
        std::any data;
    };

    void popTo(int length);
    void scheduleChange(Arrival arrival);
    void changeView();
    /// Returns what the view hands back, if it was popped.
    std::any dismissActiveView();
    void onKeyDown(const KeyEvent& event);

    std::vector<Entry> stack_;
    std::shared_ptr<View> activeView_;
    /// The active view's place on the stack; none once it has been popped.
    std::optional<int> activeIndex_;
    std::optional<Arrival> pendingArrival_;
    bool quit_ = false;
};

} // namespace fennick::display
