#pragma once

// What runs when a pop-up has closed: a method or a function object, bound to an owner as a task is. It takes the
// close event, or nothing.

#include "display/navigation/Callout.h"

namespace fennick::toolkit {

class CloseHandler {
public:
    CloseHandler() = default;

    template <class T, class Handler>
    CloseHandler(T* owner, Handler handler)
        : task_(owner, [owner, handler = std::move(handler)](const display::PopUpEvent& event) {
              if constexpr (std::is_member_pointer_v<Handler>)
                  call(std::bind_front(handler, owner), event);
              else
                  call(handler, event);
          }) {}

    CloseHandler(Task<const display::PopUpEvent&> task) : task_(std::move(task)) {}
    CloseHandler(const Task<>& task) : task_(processOwner(), [task](const display::PopUpEvent&) { task(); }) {}

    void operator()(const display::PopUpEvent& event) const { task_(event); }

private:
    template <class Function>
    static void call(const Function& function, const display::PopUpEvent& event) {
        if constexpr (std::is_invocable_v<Function, const display::PopUpEvent&>)
            function(event);
        else
            function();
    }

    Task<const display::PopUpEvent&> task_;
};

} // namespace fennick::toolkit
