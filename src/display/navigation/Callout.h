#pragma once

// A pop-up container over a view. It places itself (or its owner does), in stage coordinates; a tap outside does not
// close it; it can be opened again. The pop-up layer holds it while it is open. When its owner leaves the stage, it
// goes too, without a close event: what would have followed belongs to a screen that is gone.
//
// Skin states: "normal", "disabled", "closed". It leaves the stage when its skin has completed the state "closed".

#include "display/controls/SkinnableContainer.h"

#include <any>

namespace fennick::display {

struct PopUpEvent : Event {
    /// Once per opening, as soon as creation is complete, and before the pop-up is first painted.
    static const EventType<PopUpEvent> OPEN;
    /// From within close(), with isOpen() already false.
    static const EventType<PopUpEvent> CLOSE;

    bool commit = false;
    std::any data;

    /// The close data, or the fallback unless it is a T.
    template <class T>
    [[nodiscard]] T dataOr(T fallback) const {
        const T* value = std::any_cast<T>(&data);
        return value ? *value : fallback;
    }
};

inline constexpr EventType<PopUpEvent> PopUpEvent::OPEN{"open"};
inline constexpr EventType<PopUpEvent> PopUpEvent::CLOSE{"close"};

class Callout : public SkinnableContainer {
public:
    /// A modal pop-up keeps the pointer from all that lies under it. Does nothing if the pop-up is open or the owner
    /// is not on the stage.
    void open(Element& owner, bool modal = false);
    /// Does nothing unless the pop-up is open.
    void close(bool commit = false, std::any data = {});
    [[nodiscard]] bool isOpen() const { return open_; }
    [[nodiscard]] bool isModal() const { return !modalBlocker_.expired(); }

    /// The element that the pop-up was last opened over, or null. Its resize lays the pop-up out again.
    [[nodiscard]] Element* owner() const { return owner_.lock().get(); }

    [[nodiscard]] std::string_view styleKind() const override { return "Callout"; }
    [[nodiscard]] std::string_view skinState() const override;

protected:
    /// Runs just before the listeners of PopUpEvent::OPEN.
    virtual void onOpen() {}

    void onSkinStateComplete() override;

private:
    void announceOpening();
    void withdraw();
    void vanish();
    void leaveLayer();
    void releaseOwner();

    std::weak_ptr<Element> owner_;
    std::weak_ptr<Element> modalBlocker_;
    bool open_ = false;
};

} // namespace fennick::display
