#pragma once

// A skin is the drawn side of a control: it creates its parts, measures itself, lays them out, draws its background
// from the control's styles and follows the control's state by name. It fills its control. The skin is a style:
//
//     StyleManager::instance().declaration("Button").set(Style::SKIN, skinClass<ButtonSkin>());

#include "display/elements/DrawingSurface.h"

namespace fennick::display {

class SkinBase;
class SkinnableComponent;

struct SkinClass {
    std::shared_ptr<SkinBase> (*create)() = nullptr;

    bool operator==(const SkinClass&) const = default;
};

template <class T>
SkinClass skinClass() {
    return {[]() -> std::shared_ptr<SkinBase> { return make<T>(); }};
}

namespace Style {
inline constexpr StyleKey<SkinClass> SKIN{"skinClass"};
}

class SkinBase : public DrawingSurface {
public:
    /// The control, from createChildren() on; null once the skin has been taken off.
    [[nodiscard]] SkinnableComponent* hostComponent() const { return host_; }
    /// For the hooks, which run only while there is a host.
    template <class Host>
    [[nodiscard]] Host& hostAs() const {
        return dynamic_cast<Host&>(*host_);
    }

    /// Such as "up" or "downAndSelected".
    [[nodiscard]] std::string_view currentState() const { return state_; }
    [[nodiscard]] bool stateContains(std::string_view part) const { return state_.find(part) != std::string::npos; }

    /// A skin's styles are its own, and else those of its control.
    template <class T>
    [[nodiscard]] std::optional<T> style(const StyleKey<T>& key) const {
        const auto own = Element::style(key);
        return own || !parent() ? own : parent()->style(key);
    }
    template <class T>
    [[nodiscard]] T style(const StyleKey<T>& key, std::type_identity_t<T> fallback) const {
        return style(key).value_or(std::move(fallback));
    }

protected:
    // When the skin is put on, the first three hooks run in this order. After each of the first four, the skin is
    // measured (Element::measure()), laid out and drawn anew without asking.

    virtual void createChildren() {}
    /// A property of the control has changed, such as its label, its value or its focus.
    virtual void commitProperties() {}
    /// The state has changed. An override that takes its time calls completeStateChange() in place of this base.
    virtual void commitCurrentState() { completeStateChange(); }
    /// A style of the control has changed.
    virtual void styleChanged(StyleChange) {}

    /// Places the parts with setLayoutBox(). The base lays them out as any group does.
    virtual void layoutContents(double width, double height);
    /// Runs after each layoutContents(), on an empty drawing that lies under the parts.
    virtual void drawBackground(Drawing&, double /*width*/, double /*height*/) {}

    void completeStateChange();

private:
    friend class SkinnableComponent;

    void layOut() final;

    SkinnableComponent* host_ = nullptr;
    std::string state_;
};

} // namespace fennick::display
