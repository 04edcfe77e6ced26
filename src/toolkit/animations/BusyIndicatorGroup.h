#pragma once

// The "Please wait..." indicator. There is one at a time, an ordinary last child of its container that blocks nothing.
// A Screen shows it with showBusyIndicator(), which also takes the content away.

#include "display/elements/Label.h"
#include "toolkit/animations/CirclesInRow.h"

namespace fennick::toolkit {

class BusyIndicatorGroup : public display::VGroup {
public:
    /// Takes the current indicator away and appends a new one.
    static std::shared_ptr<BusyIndicatorGroup> addTo(display::Group& container, bool darkMode = false);
    /// Likewise, in the container of the last addTo(). Null if that is gone.
    static std::shared_ptr<BusyIndicatorGroup> addToContainer();
    /// Stops the current indicator and returns it; null if none is in a container.
    static std::shared_ptr<BusyIndicatorGroup> remove();
    static void removeAndDeallocate() { remove(); }

    [[nodiscard]] static display::Group* container();
    /// The indicator made last, or null once it is gone.
    [[nodiscard]] static BusyIndicatorGroup* instance();
    /// Whether the current indicator is in its container.
    [[nodiscard]] static bool addedToStage();

    [[nodiscard]] CirclesInRow& symbol() const { return *symbol_; }
    [[nodiscard]] display::Label& label() const { return *label_; }

    void setDefaultText();
    void setSymbolSize(double size) { symbol_->setSize(size, size); }
    void setTextColor(Rgb color) { label_->setColor(color); }
    void switchToDarkMode();
    void switchToDefaultMode();

    void show() { setVisible(true); }
    void hide() { setVisible(false); }

protected:
    void initialize() override;

private:
    std::shared_ptr<CirclesInRow> symbol_;
    std::shared_ptr<display::Label> label_;
};

} // namespace fennick::toolkit
