#pragma once

// The base of the app's pop-ups: a white ground that keeps itself sized and centred for the orientation.
// Its layout is absolute, and the ground is its first element.

#include "display/navigation/Callout.h"
#include "toolkit/popups/CalloutLayout.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

class CenteredCallout : public display::Callout {
public:
    /// The size in landscape.
    enum class Form { SMALL, FULL };

    [[nodiscard]] CalloutBackground& background() const { return *background_; }

protected:
    explicit CenteredCallout(Form form = Form::SMALL) : form_(form), background_(add<CalloutBackground>()) {}

    [[nodiscard]] CalloutLayout& calloutLayout() { return layout_; }

    /// Runs on opening and after each layout. Extend it for content that depends on the orientation.
    virtual void resize();

    void onOpen() override { resize(); }
    void onUpdateComplete() override;

private:
    Form form_;
    std::shared_ptr<CalloutBackground> background_;
    CalloutLayout layout_{*this};
};

} // namespace fennick::toolkit
