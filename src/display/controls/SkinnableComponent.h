#pragma once

// The base of the controls: behaviour without a look, which comes from the skin that the style SKIN names. The skin is
// put on in initialize(), and exchanged when that style changes. How a disabled control looks is up to its skin.
// A subclass that overrides initialize() or onStyleChanged() calls this base too.

#include "display/controls/SkinBase.h"

namespace fennick::display {

namespace ControlEvent {
/// The user has changed the control's value. Setting a value from code sends nothing.
inline constexpr EventType<> CHANGE{"change"};
} // namespace ControlEvent

class SkinnableComponent : public Group {
public:
    ~SkinnableComponent() override;

    [[nodiscard]] SkinBase* skin() const { return skin_.get(); }
    /// Null unless the skin is a T.
    template <class T>
    [[nodiscard]] T* skinAs() const {
        return dynamic_cast<T*>(skin());
    }

    /// "normal" or "disabled", unless a control has more to tell.
    [[nodiscard]] virtual std::string_view skinState() const;

    void setEnabled(bool enabled) override;

protected:
    SkinnableComponent();

    void initialize() override;
    void onStyleChanged(StyleChange change) override;

    /// The skin that serves while no style names one.
    [[nodiscard]] virtual SkinClass defaultSkin() const { return skinClass<SkinBase>(); }
    /// The skin shows its state in full, which may be some time after the change.
    virtual void onSkinStateComplete() {}

    /// Tells the skin that a property has changed, and of the new state if there is one.
    void updateSkin();

    /// Sets a property, and tells the skin if that is a change.
    template <class T>
    void changeProperty(T& property, const std::type_identity_t<T>& value) {
        if (std::exchange(property, value) != value)
            updateSkin();
    }

private:
    friend class SkinBase;

    void chooseSkin();

    std::shared_ptr<SkinBase> skin_;
    SkinClass skinClass_;
};

} // namespace fennick::display
