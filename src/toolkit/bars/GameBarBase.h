#pragma once

// The bar of menu items on the game table: at the left in landscape, at the top in portrait.

#include "toolkit/bars/MenuItem.h"

namespace fennick::toolkit {

class GameBarBase : public MenuBarBase {
public:
    explicit GameBarBase(Rgb backgroundColor);

    /// The room that the table leaves for the bar.
    static double maxHorizontalTotalHeight();
    static double maxVerticalTotalWidth();

    /// The items follow.
    void setAlignment(BarAlignment alignment) override;
    /// Takes the form that suits the screen's orientation.
    void resize() { setAlignment(alignmentDependingOnAspectRatio()); }

    /// Null if there is no such item.
    [[nodiscard]] MenuItem* getMenuItemAt(int index) const;
    /// Does nothing if there is no such item.
    void setEnablingAt(int index, bool enabled);

    /// Switch the clicks of all items on and off.
    void addEventListeners();
    void removeEventListeners();

protected:
    void initialize() override;

    /// The last step of making the bar. A subclass runs its base's first, then adds items made with alignment().
    virtual void createAndAddItems();

private:
    void forEachItem(const std::function<void(MenuItem&)>& action);
};

} // namespace fennick::toolkit
