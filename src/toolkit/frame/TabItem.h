#pragma once

// One tab of a TabBar: a button with pictogram and label, the selection line under it, and a faint base line.

#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::toolkit {

/// The rounded bar under the selected tab.
class TabLine : public SolidLine {
public:
    static double defaultWeight() { return dp(4); }

    explicit TabLine(Rgb color);

    /// They take effect at the next updateLook().
    double alphaNotSelected = 0;
    double alphaSelected = 1;
    double alphaSelectedMouseOver = 0.5;

    void updateLook(bool selected, bool pressed = false);
};

class TabLineBackground : public SolidLine {
public:
    TabLineBackground(double height, bool darkMode);

    void setDefaultLook();
    void setMouseOverEffectLook(double alpha, Rgb color) { setFill(display::SolidColor{color, alpha}); }

private:
    bool darkMode_;
};

struct TabColors {
    Rgb color = 0;
    Rgb colorSelected = 0;
    bool darkMode = false;
};

class TabItem : public display::Group {
public:
    TabItem(QString text, Symbol symbol, double scaleFactor, const TabColors& colors,
            LabelPosition labelPosition = LabelPosition::RIGHT);

    Task<> taskClick;

    [[nodiscard]] BitmapButton& button() const { return *button_; }
    /// Holds the button and the selection line.
    [[nodiscard]] Group& contentGroup() const { return *contentGroup_; }
    [[nodiscard]] TabLine& tabLine() const { return *tabLine_; }
    [[nodiscard]] TabLineBackground& tabLineBackground() const { return *tabLineBackground_; }

    /// The width of the label's text, shown or not.
    [[nodiscard]] double labelWidth() const { return button_->label()->naturalSize().width(); }

    [[nodiscard]] bool selected() const { return selected_; }
    [[nodiscard]] Rgb colorAccordingToSelection() const { return selected_ ? colors_.colorSelected : colors_.color; }
    void update(bool selected);

    void setButtonLook(Rgb backgroundColor, const QString& labelStyleName);
    /// Makes the button anew, in the same look.
    void replaceButton(LabelPosition labelPosition = LabelPosition::RIGHT);

    void showOnlyTheLabel();
    void showOnlyTheSymbol();
    /// Shows the pictogram only in landscape.
    void toggleBetweenAllAndLabel();
    /// The label in landscape, the pictogram in portrait.
    void toggleBetweenLabelAndSymbol();

protected:
    void initialize() override { replaceButton(labelPosition_); }

private:
    QString text_;
    Symbol symbol_;
    double scaleFactor_;
    TabColors colors_;
    LabelPosition labelPosition_;
    Rgb backgroundColor_ = foundation::BaseColors::WHITE;
    QString labelStyleName_;
    bool selected_ = false;

    std::shared_ptr<TabLineBackground> tabLineBackground_;
    std::shared_ptr<Group> contentGroup_;
    std::shared_ptr<TabLine> tabLine_;
    std::shared_ptr<BitmapButton> button_;
};

} // namespace fennick::toolkit
