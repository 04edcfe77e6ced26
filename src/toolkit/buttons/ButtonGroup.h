#pragma once

// A segmented control: a row of buttons of which one is selected.

#include "toolkit/buttons/BitmapButton.h"

namespace fennick::toolkit {

struct SegmentColors {
    Rgb backgroundColor = 0;
    Rgb backgroundColorSelected = 0;
    /// Of text and pictogram.
    Rgb color = 0;
    Rgb colorSelected = 0;

    [[nodiscard]] Rgb backgroundColorAccordingToSelection(bool selected) const {
        return selected ? backgroundColorSelected : backgroundColor;
    }
    [[nodiscard]] Rgb colorAccordingToSelection(bool selected) const { return selected ? colorSelected : color; }
};

class ButtonGroupItem : public BitmapButton {
public:
    ButtonGroupItem(const SegmentColors& colors, QString text, Symbol symbol, double scale, LabelPosition position);

    [[nodiscard]] bool selected() const { return selected_; }
    void update(bool selected);

protected:
    void initialize() override;

private:
    SegmentColors colors_;
    QString text_;
    bool selected_ = false;
};

class ButtonGroup : public display::HGroup {
public:
    /// When a click has changed selectedIndex().
    static constexpr EventType<> ITEM_CLICK{"itemClick"};
    static constexpr int UNSELECTED_INDEX = -1;

    /// The radius is that of the four outer corners.
    ButtonGroup(const SegmentColors& colors, double radius);

    [[nodiscard]] const SegmentColors& colors() const { return colors_; }
    [[nodiscard]] int selectedIndex() const { return selectedIndex_; }

    void addItem(const std::shared_ptr<ButtonGroupItem>& item);
    /// Null if there is no such item.
    [[nodiscard]] ButtonGroupItem* getItemAt(int index) const;

    /// Lets the items that are enabled now be selected by a click.
    void addEventListeners();
    void updateItems();
    void setEnablingOfItems(bool enabled);

protected:
    void setSelectedIndex(int index) { selectedIndex_ = index; }

private:
    void onItemClick(int index);

    SegmentColors colors_;
    double radius_;
    int selectedIndex_ = 0;
};

/// The switch between the overall standings and those of the current month.
class OverallAndMonthlyButtonGroup : public ButtonGroup {
public:
    static constexpr int OVERALL_INDEX = 0;
    static constexpr int MONTHLY_INDEX = 1;

    OverallAndMonthlyButtonGroup();

    /// Adds the two items and selects the first.
    void create();

private:
    void addSegment(const QString& text, Symbol symbol);
};

} // namespace fennick::toolkit
