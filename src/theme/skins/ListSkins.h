#pragma once

// The looks of the list and of the grid: one-line rows in a scroller, over a fill with an optional thin border.

#include "theme/hosts/List.h"
#include "theme/skins/ButtonBarSkins.h"

namespace fennick::display {
class Label;
class Scroller;
} // namespace fennick::display

namespace fennick::theme {

/// A row with a ripple. Once it has been pressed, it follows each release on it with a second press for its list.
class LabelItemRenderer : public ItemRenderer {
public:
    void setText(const QString& text) override;
    void setSelected(bool selected) override;

    [[nodiscard]] display::Label& labelDisplay() const { return *labelDisplay_; }
    [[nodiscard]] std::string_view styleKind() const override { return "LabelItemRenderer"; }

protected:
    void initialize() override;
    void onStyleChanged(display::StyleChange) override { invalidateLayout(); }
    QSizeF measure() override;
    void layOut() override;

private:
    void onPress(const display::PointerEvent& event);
    void onRelease(const display::PointerEvent& event);
    void endPress();

    std::shared_ptr<display::Label> labelDisplay_;
    std::shared_ptr<InkHolder> inkHolder_;
    bool selected_ = false;
};

class ListSkin : public DimmingSkin {
public:
    ListSkin();

    [[nodiscard]] display::Scroller& scroller() const { return *scroller_; }

protected:
    ListSkin(double minimumWidth, double borderWeight);

    void createChildren() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;
    void drawBackground(display::Drawing& drawing, double width, double height) override;

    /// Less the border, if there is one.
    [[nodiscard]] QRectF inside(const QRectF& outer) const;

private:
    double borderWeight_;
    std::shared_ptr<display::Scroller> scroller_;
};

/// The titles of a grid's columns, with an arrow before the one that it is sorted by.
class MobileGridHeader : public ButtonBar {
public:
    MobileGridHeader();

    void showColumns(const QStringList& titles, GridSort sort);
    [[nodiscard]] std::string_view styleKind() const override { return "MobileGridHeader"; }

private:
    display::Picture ascendingArrow_;
    display::Picture descendingArrow_;
};

class MobileGridSkin : public ListSkin {
public:
    MobileGridSkin();

    [[nodiscard]] MobileGridHeader& headerGroup() const { return *headerGroup_; }

protected:
    void createChildren() override;
    void commitProperties() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;

private:
    double headerHeight_;
    std::shared_ptr<MobileGridHeader> headerGroup_;
};

/// The header's bar: a fill in a frame.
class MobileGridHeaderButtonBarSkin : public ButtonBarSkin {
public:
    MobileGridHeaderButtonBarSkin();

protected:
    [[nodiscard]] ButtonBar::ButtonFactory buttonFactory() const override { return buttonsOfStyle("column"); }
    void drawBackground(display::Drawing& drawing, double width, double height) override;

private:
    double frameWeight_;
};

} // namespace fennick::theme
