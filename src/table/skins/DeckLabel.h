#pragma once

// The badges in the corners of the piles. A badge is its pile's sibling, so it stays when the top card is dragged.
// It is hidden at first, and the pointer passes through it.

#include "display/elements/Group.h"
#include "table/looks/PlayerLook.h"

namespace fennick::display {
class Animation;
class Label;
class Rect;
} // namespace fennick::display

namespace fennick::table {

class DeckLabel : public display::Group {
public:
    /// The badges' text styles. All badges of one style share a font size: that of the last one to be sized.
    static constexpr const char* SMALL_CARD = "smallCard";
    static constexpr const char* NORMAL_CARD = "normalCard";
    static constexpr const char* LARGE_CARD = "largeCard";

    enum class Shape { SQUARE, CIRCLE };

    DeckLabel(Qt::Corner alignment, Shape shape) : alignment_(alignment), shape_(shape) {}

    /// Takes its size from the pile's, and its place in the pile's corner.
    void resize(const QRectF& pile, const QString& styleName);

    [[nodiscard]] QString text() const;
    [[nodiscard]] display::Rect& background() const { return *background_; }

    /// Shows a pictogram over the whole badge, in place of the text.
    void replaceForegroundWith(const display::ElementPtr& element);

protected:
    void initialize() override;

    [[nodiscard]] const std::shared_ptr<display::Label>& foreground() const { return foreground_; }
    /// Shows the badge if there is a text.
    void setText(const QString& text);
    void setColors(display::SolidColor font, display::SolidColor stroke, const display::Fill& fill);
    /// Adds a text that resize() fits into the badge.
    std::shared_ptr<display::Label> addText();

private:
    Qt::Corner alignment_;
    Shape shape_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<display::Label> foreground_;
};

/// Counts a stock pile down, from green to red.
class CountdownDeckLabel final : public DeckLabel {
public:
    CountdownDeckLabel() : DeckLabel(Qt::BottomLeftCorner, Shape::SQUARE) {}

    /// From 1 for more than four fifths of the pile to 5 for the last fifth.
    [[nodiscard]] static int determinePhase(int remaining, int total);

    /// Counts from the next change of the number on.
    void setDarkMode(bool darkMode) { darkMode_ = darkMode; }

    /// Shows the number at once; at 0 the badge is hidden.
    void setNumCards(int remaining, int total);
    /// Fades the number in over the old one; at 0 the badge fades out.
    void fadeToNumCards(int remaining, int total);

private:
    void initialize() override;
    void changeColorScheme(int remaining, int total);
    void endFades();

    bool darkMode_ = true;
    std::shared_ptr<display::Label> formerNumber_;
    std::vector<std::shared_ptr<display::Animation>> fades_;
};

/// Tells how many cards of a discard pile are hidden under its fan.
class NumberedDeckLabel final : public DeckLabel {
public:
    NumberedDeckLabel() : DeckLabel(Qt::TopRightCorner, Shape::SQUARE) {}

    /// Counts from the next activate() or deactivate() on.
    void setLook(const PlayerLook& look);
    [[nodiscard]] const ColorScheme& activatedColors() const { return activatedColors_; }
    void activate();
    void deactivate();

    void setNumHiddenCards(int count);

private:
    ColorScheme activatedColors_;
    ColorScheme deactivatedColors_;
};

} // namespace fennick::table
