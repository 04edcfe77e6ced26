#pragma once

// One card on the table: a picture that fills the skin's box, and a shading over it. The pointer passes through.

#include "display/elements/Group.h"
#include "display/paint/Picture.h"

namespace fennick::display {
class Animation;
class Image;
class Label;
class Rect;
} // namespace fennick::display

namespace fennick::game {
class Card;
}

namespace fennick::table {

class CardSkin : public display::Group {
public:
    static constexpr double ALPHA_SHADED = 0.3;

    explicit CardSkin(display::Picture source = {});

    // The pictures of the selected designs.
    [[nodiscard]] static display::Picture frontOf(const game::Card& card);
    [[nodiscard]] static display::Picture back();

    /// No picture while the skin shows no card.
    [[nodiscard]] const display::Picture& source() const;
    virtual void setSource(const display::Picture& source);
    void resetSource() { setSource({}); }

    /// Where the card lies when it is at rest; dragging and animating the skin do not change it.
    [[nodiscard]] const QRectF& place() const { return place_; }
    virtual void setSizeAndPosition(const QRectF& place);
    /// Also undoes any scaling.
    void returnToPlace();

    /// Marks the pile that a dragged card hovers over.
    virtual void showShading();
    virtual void hideShading();
    [[nodiscard]] virtual bool shaded() const;

protected:
    void initialize() override;
    void shadeIn(Rgb color);
    void layOut() override;

private:
    QRectF place_;
    std::shared_ptr<display::Image> picture_;
    std::shared_ptr<display::Rect> shading_;
};

/// A card with a shadow, which shows whether it lies on the table or is lifted.
class ShadedCardSkin : public CardSkin {
public:
    using CardSkin::CardSkin;

    void showMovingCardShadow();
    void hideMovingCardShadow();
    /// Fades the lifted card's shadow away as the card lands.
    [[nodiscard]] display::Animation& fadingOutAnimation() const { return *fadingOutAnimation_; }

protected:
    void initialize() override;

private:
    std::shared_ptr<display::Animation> fadingOutAnimation_;
};

/// Covers a joker on a building pile with the rank that it stands for.
class JokerReplacementSkin final : public CardSkin {
public:
    JokerReplacementSkin();

    void setSizeAndPosition(const QRectF& place) override;

    /// Shows itself for a joker, and hides for any other card or none.
    void setRankOf(const game::Card* card);
    [[nodiscard]] display::Label& label() const { return *label_; }

private:
    void initialize() override;

    std::shared_ptr<display::Label> label_;
};

} // namespace fennick::table
