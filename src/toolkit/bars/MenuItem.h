#pragma once

// The buttons of a game bar: a pictogram over a short label. Give each its task with onClick().

#include "toolkit/badges/CounterSticker.h"
#include "toolkit/bars/MenuBarBase.h"
#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

class MenuItem : public BitmapButton {
public:
    MenuItem(Symbol symbol, BarAlignment alignment, QString text = {});

    static double symbolSize() { return Symbols::SCALE_FACTOR_M.regularSize(); }

    /// That of the bar which holds the item.
    [[nodiscard]] BarAlignment alignment() const { return alignment_; }
    void setAlignment(BarAlignment alignment);

    /// Dims pictogram and label, but not what a subclass lays over them.
    void setEnabled(bool enabled) override;
    /// An item that is not clickable still shows a press, but runs no task.
    void setClickable(bool clickable) { clickable_ = clickable; }

protected:
    void initialize() override;
    void clicked() override;

    /// The pictogram's left and top edge, for overlays that are placed in onUpdateComplete().
    [[nodiscard]] double horizontalPadding() const;
    [[nodiscard]] double verticalPadding() const;

private:
    void applyAlignment();
    void setToHorizontal();
    void setToVertical();

    BarAlignment alignment_;
    QString text_;
    bool clickable_ = true;
};

/// With a red badge at the top right of its pictogram, hidden at first.
class MenuItemWithCounterSticker : public MenuItem {
public:
    using MenuItem::MenuItem;

    [[nodiscard]] CounterSticker* counterSticker() const { return counterSticker_.get(); }
    void showCounterSticker() { counterSticker_->setVisible(true); }
    void hideCounterSticker() { counterSticker_->setVisible(false); }
    /// Shows the count, or hides the badge for 0.
    virtual void updateCounterSticker(int count);

protected:
    void initialize() override;
    void onUpdateComplete() override;

private:
    std::shared_ptr<CounterSticker> counterSticker_;
};

} // namespace fennick::toolkit
