#pragma once

// How a seat looks: its name, its pictogram, and its colours while it is active and while it waits.

#include "display/paint/Fill.h"
#include "display/paint/Picture.h"
#include "foundation/appearance/BaseColors.h"

#include <QString>

namespace fennick::table {

/// The colours of one state of a seat.
struct ColorScheme {
    static constexpr double COLOR_LIGHTEN_RATIO = 1.15;

    /// Fills the seat's area.
    display::SolidColor background{foundation::BaseColors::BLACK};
    display::SolidColor fontAndSymbol{foundation::BaseColors::WHITE};
    /// Outlines the seat's area and its symbol.
    display::SolidColor stroke{foundation::BaseColors::WHITE};
    /// Fills a pile's badge.
    display::SolidColor labelBackground{foundation::BaseColors::BLACK};
    /// Fills the name plate and the symbol.
    display::SolidColor labelLightBackground{foundation::BaseColors::BLACK};
    /// Outlines a pile's badge.
    display::SolidColor labelStroke{foundation::BaseColors::WHITE};

    bool operator==(const ColorScheme&) const = default;
};

/// The outline of a badge whose text has this colour.
[[nodiscard]] Rgb labelStrokeColorOf(Rgb fontColor, bool darkMode);

class PlayerLook {
public:
    PlayerLook(QString name, bool darkMode, Rgb fontColor, Rgb backgroundColor);

    /// Names a computer player, or a player on a shared device. It is never translated.
    [[nodiscard]] const QString& name() const { return name_; }
    /// Light text on a strong colour, as against dark text on a light one.
    [[nodiscard]] bool darkMode() const { return darkMode_; }

    [[nodiscard]] const ColorScheme& activatedColors() const { return activatedColors_; }
    [[nodiscard]] const ColorScheme& deactivatedColors() const { return deactivatedColors_; }
    [[nodiscard]] const ColorScheme& colors(bool active) const {
        return active ? activatedColors_ : deactivatedColors_;
    }
    /// For texts about the seat outside its area.
    [[nodiscard]] Rgb labelColor() const;

    // The controller fills these in when a game starts.
    QString playerName;
    display::Picture symbol;

private:
    QString name_;
    bool darkMode_;
    ColorScheme activatedColors_;
    ColorScheme deactivatedColors_;
};

} // namespace fennick::table
