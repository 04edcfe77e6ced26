#pragma once

// The one image button: a background, a pictogram and perhaps a label on one side of it. Its look colours it and shows
// a press. Set the styles COLOR and BACKGROUND_COLOR before its creation is complete; until then it is also inert.
//
//     auto button = add<BitmapButton>(Symbols::leftArrow(), ButtonOptions{.labelPosition = LabelPosition::RIGHT});
//     button->label()->setText(translate("Back"));
//     button->onClick(this, &Screen::quitView);
//
// The click rule lives here: one button at most is pressed, and a click is the release over that same button.

#include "display/elements/Group.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "toolkit/buttons/ButtonLook.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::toolkit {

/// Where the label is, seen from the pictogram.
enum class LabelPosition { NONE, BOTTOM, LEFT, RIGHT, TOP };

struct ButtonOptions {
    LabelPosition labelPosition = LabelPosition::NONE;
    double radius = 0;
    double strokeWeight = 0;
    /// Both are cut to whole pixels.
    double horizontalPadding = 0;
    double verticalPadding = 0;
    LookClass look = lookClass<InvertedButtonLook>();
};

class BitmapButton : public display::Group {
public:
    /// The pictogram is an Image or a Group.
    explicit BitmapButton(display::ElementPtr symbol, ButtonOptions options = {});

    /// Sets what a click does, in place of what it did before: a method of the owner, or a function.
    template <class OwnerPointer, class Handler>
    void onClick(const OwnerPointer& owner, Handler handler) {
        onClick(Task<>(std::to_address(owner), std::move(handler)));
    }
    /// `onClick({})` leaves the button without an action.
    void onClick(Task<> task) { clickTask_ = std::move(task); }

    /// The button that is being pressed, or null. A press ends by itself: with its gesture, and when its button is
    /// disabled or leaves the stage.
    static BitmapButton* mouseDown();
    /// Ends the press, if there is one, so that no click follows.
    static void clearMouseDown();

    void setEnabled(bool enabled) override;

    /// Sets the styles that the look takes its colours from.
    void setColors(Rgb color, Rgb backgroundColor);

    [[nodiscard]] ButtonLook* look() const { return look_.get(); }
    /// Null only while the look is being made, as is the content group.
    [[nodiscard]] display::Rect* background() const { return background_.get(); }
    [[nodiscard]] display::Group* contentGroup() const { return contentGroup_.get(); }

    [[nodiscard]] LabelPosition positionOfLabel() const { return options_.labelPosition; }
    /// All three are null for a button without a label.
    [[nodiscard]] display::Group* labelGroup() const { return labelGroup_.get(); }
    [[nodiscard]] display::Rect* labelBackground() const { return labelBackground_.get(); }
    [[nodiscard]] display::Label* label() const { return label_.get(); }

    [[nodiscard]] display::Element* symbol() const { return symbol_.get(); }
    /// Null if the pictogram is a group, unless a subclass offers its look a picture inside that group.
    [[nodiscard]] virtual display::Image* symbolImage() const;
    [[nodiscard]] display::Group* symbolGroup() const;
    /// Puts another Image or Group in the pictogram's place.
    void setSymbol(display::ElementPtr symbol);
    /// Exchanges only the picture of symbolImage(), which keeps its scale, tint and filters.
    void setSymbolSource(Symbol symbol);

    // What is hidden takes no room. The pictogram returns at the scale of the one given to the constructor.
    void hideLabel();
    void showLabel();
    void hideSymbol();
    void showSymbol();

protected:
    void initialize() override;
    void onCreationComplete() override;
    void onRemovedFromStage() override;

    /// Runs when the press has ended in a click.
    virtual void clicked() { clickTask_(); }

    /// Gives the label its text and style name, and keeps it away from the pictogram.
    void setUpLabel(const QString& text, const QString& styleName, double gap);

private:
    void createBackground();
    void createContentGroup();
    void createLabelGroup();
    void placeSymbol();

    void beginPress();
    void endPress();
    void endPressWithClick();

    ButtonOptions options_;
    display::ElementPtr symbol_;
    QSizeF initialSymbolScale_;
    std::shared_ptr<ButtonLook> look_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<display::Group> contentGroup_;
    std::shared_ptr<display::Group> labelGroup_;
    std::shared_ptr<display::Rect> labelBackground_;
    std::shared_ptr<display::Label> label_;
    Task<> clickTask_;
};

} // namespace fennick::toolkit
