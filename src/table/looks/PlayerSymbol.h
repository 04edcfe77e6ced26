#pragma once

// The badge that stands for a seat: its pictogram on a rounded square or a disc, in the seat's colours.
//
//     add<PlayerSymbol>(look.activatedColors(), Symbols::SCALE_FACTOR_XS,
//                       PlayerSymbol::Shape{.offsetSize = dp(6), .radiusRatio = 0.5});

#include "display/elements/Group.h"
#include "table/looks/PlayerLook.h"

#include <span>

namespace fennick::display {
class DrawingSurface;
class Image;
class Rect;
} // namespace fennick::display

namespace fennick::table {

class PlayerSymbol : public display::Group {
public:
    static constexpr double DEFAULT_RADIUS_RATIO = 0.2;
    static constexpr double DISC_RADIUS_RATIO = 0.5;

    enum class ShadowType { SHADELESS, DROP_SHADOW, REGULAR_SHADOW };

    struct Shape {
        /// Added to the pictogram's size.
        double offsetSize = 0;
        /// Both are shares of the total size, and are held within 0 and 0.5.
        double radiusRatio = DEFAULT_RADIUS_RATIO;
        double strokeRatio = 0;
        ShadowType shadowType = ShadowType::SHADELESS;
    };

    /// The scale is one of the pictograms' scale factors.
    PlayerSymbol(const ColorScheme& colors, double scale);
    PlayerSymbol(const ColorScheme& colors, double scale, const Shape& shape);

    /// A row with the symbols of the first looks, in their active colours.
    [[nodiscard]] static std::shared_ptr<display::Group> createSet(std::span<const PlayerLook> looks, int count,
                                                                   double scale, double strokeRatio = 0,
                                                                   ShadowType shadowType = ShadowType::SHADELESS);

    [[nodiscard]] const ColorScheme& colorScheme() const { return colors_; }
    /// Only the scheme's colours count, not its opacities.
    void setColorScheme(const ColorScheme& colors);
    /// Shows another pictogram in place of the player's; none shows the player's again.
    void setPictogram(const display::Picture& pictogram);

    [[nodiscard]] display::Rect& background() const { return *background_; }
    [[nodiscard]] display::Image& image() const { return *image_; }

protected:
    void initialize() override;

private:
    ColorScheme colors_;
    double pictogramSize_;
    Shape shape_;
    std::shared_ptr<display::Rect> background_;
    std::shared_ptr<display::Image> image_;
};

/// A grey seat that is still awaited, with a ring that grows by one phase for each call.
class PlayerBusyIndicator final : public PlayerSymbol {
public:
    static constexpr int MAX_PHASE = 30;

    explicit PlayerBusyIndicator(bool darkMode);

    [[nodiscard]] static ColorScheme defaultColorScheme(bool darkMode);

    /// At 0 and at MAX_PHASE there is no ring.
    [[nodiscard]] int phase() const { return phase_; }
    void setPhase(int phase);
    void increasePhase() { setPhase(phase_ >= MAX_PHASE ? 1 : phase_ + 1); }

    /// For a seat that has been taken: shows its colours, and no ring.
    void updateColorScheme(const ColorScheme& colors);

private:
    void initialize() override;

    int phase_ = 0;
    std::shared_ptr<display::DrawingSurface> ring_;
};

} // namespace fennick::table
