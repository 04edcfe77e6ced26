/*
 * Offers colours of two kinds: constants fixed at compile time, and colours of the running app
 * that are read through static getters and can change. Of the changing ones, the theme colours
 * come from a private setter that AppAppearance reaches as a friend, while the border colours have
 * public setters. Each group has its own dispatcher, so code that draws with both has to listen to
 * both. A colour taken from a getter is a copy and doesn't follow later changes.
 */
#pragma once

// The palette of named colours, the five theme colours of the running product, and the form inputs' border colours.

#include "foundation/PropertyChange.h"
#include "foundation/appearance/RGBColor.h"

namespace fennick::foundation {

class BaseColors {
public:
    // Greys
    static constexpr Rgb WHITE = 0xFFFFFF;
    static constexpr Rgb PALE_GREY = 0xF0F0F0;
    static constexpr Rgb LIGHT_GREY = 0xCCCCCC;
    // Doubles as the default border colour that initialize() hands to the form inputs, so a change
    // here shows there too.
    static constexpr Rgb GREY = 0x888888;
    static constexpr Rgb DARK_GREY = 0x444444;
    static constexpr Rgb BLACK = 0x000000;

    // Signal colours
    static constexpr Rgb RED = 0xE40513;
    static constexpr Rgb DARK_RED = 0x910000;
    static constexpr Rgb LIGHT_GREEN = 0x4DFF4D;
    static constexpr Rgb GREEN = 0x278200;
    static constexpr Rgb BLUE = 0x007FFF;
    static constexpr Rgb YELLOW = 0xFFCC00;
    static constexpr Rgb TURQUOISE = 0x33CCCC;

    // Medals
    static constexpr Rgb BRONZE = 0xCD7F32;
    static constexpr Rgb GOLD = 0xFFD700;
    static constexpr Rgb PLATINUM = 0xE5E4E2;
    static constexpr Rgb SILVER = 0xAAA9AD;
    static constexpr Rgb DIAMOND = 0xBAF2FF;

    // Jewels
    static constexpr Rgb GOLDEN_AMBER = 0xCD8223;
    static constexpr Rgb SAPPHIRE_BLUE = 0x1F3855;
    static constexpr Rgb SMARAGD = 0x007000;
    static constexpr Rgb EMERALD = 0x006D5F;
    static constexpr Rgb RUBY = 0xCC1C04;
    static constexpr Rgb AMETHYST = 0x8C667D;

    // Spices
    static constexpr Rgb CHILI = 0xC42215;
    static constexpr Rgb CINNAMON = 0x8F5639;
    static constexpr Rgb CURRY = 0xFAA419;
    static constexpr Rgb MUSTARD = 0xECAB37;
    static constexpr Rgb PAPRIKA = 0x881709;
    static constexpr Rgb PIMENTO = 0x513329;
    static constexpr Rgb RED_PEPPER = 0xD91D1C;
    static constexpr Rgb SAFFRON = 0xE9B803;

    // Fruits, dark
    static constexpr Rgb BLUEBERRY_DARK = 0x04235A;
    static constexpr Rgb CHERRY_DARK = 0x600F12;
    static constexpr Rgb GRANADILLA_DARK = 0x35182C;
    static constexpr Rgb GRAPE_DARK = 0x5B4158;
    static constexpr Rgb LEMON_DARK = 0x7A7202;
    static constexpr Rgb MANGO_DARK = 0x7F5134;
    static constexpr Rgb PEAR_DARK = 0x4C561A;
    static constexpr Rgb STRAWBERRY_DARK = 0x600E0E;

    // Fruits, light
    static constexpr Rgb BLUEBERRY_LIGHT = 0x68CAFB;
    static constexpr Rgb CHERRY_LIGHT = 0xE42328;
    static constexpr Rgb GRANADILLA_LIGHT = 0xB55094;
    static constexpr Rgb GRAPE_LIGHT = 0xC189BA;
    static constexpr Rgb LEMON_LIGHT = 0xF1E304;
    static constexpr Rgb MANGO_LIGHT = 0xF29961;
    static constexpr Rgb PEAR_LIGHT = 0xB2CA3E;
    static constexpr Rgb STRAWBERRY_LIGHT = 0xB2413B;

    // The products' colour schemes
    static constexpr Rgb QUILLO_PRIMARY = 0x629CDB;
    // Whatever is passed as the dark colour also yields the menu bar colour, so a scheme has four
    // constants for five theme colours.
    static constexpr Rgb QUILLO_DARK = 0x2E6096;
    static constexpr Rgb QUILLO_LIGHT = 0x8BB8E5;
    static constexpr Rgb QUILLO_PALE = 0xD7E1E8;
    static constexpr Rgb FENNICK_PRIMARY = 0x146600;
    static constexpr Rgb FENNICK_DARK = 0x105100;
    static constexpr Rgb FENNICK_LIGHT = 0x20A000;
    static constexpr Rgb FENNICK_PALE = 0xE8F0E7;
    // Equal to QUILLO_PRIMARY, as the pale colours of both are, but written out again: a change to
    // one scheme leaves the other alone.
    static constexpr Rgb CORVELL_PRIMARY = 0x629CDB;
    static constexpr Rgb CORVELL_DARK = 0x3D76AF;
    static constexpr Rgb CORVELL_LIGHT = 0x7FBDFF;
    static constexpr Rgb CORVELL_PALE = 0xD7E1E8;
    static constexpr Rgb DUNMERE_PRIMARY = 0x4A74B5;
    // A green beside a blue primary colour, so the menu bar colour derived from it is green as
    // well: 0x478400.
    static constexpr Rgb DUNMERE_DARK = 0x67A41E;
    static constexpr Rgb DUNMERE_LIGHT = 0x67A2FF;
    static constexpr Rgb DUNMERE_PALE = 0xD8E8FF;

    /// Hands the form inputs their border colours.
    static void initialize();

    // The theme colours: 0 until AppAppearance::determineColors() has run.
    static Rgb primaryColor();
    static Rgb darkColor();
    static Rgb lightColor();
    static Rgb paleColor();
    static Rgb menuBarColor();

    /// Announces each change of a theme colour with PROPERTY_CHANGE.
    static EventDispatcher& staticEventDispatcher();

private:
    friend struct AppAppearance;
    // Takes plain values and no product id, so the choice of scheme rests with the caller;
    // private, so that outside this class only AppAppearance can replace the theme.
    static void setThemeColors(Rgb primary, Rgb dark, Rgb light, Rgb pale);
};

/// The border colours that all text and date inputs of the forms share.
struct FormBorderColors {
    static Rgb defaultBorderColor();
    static void setDefaultBorderColor(Rgb color);
    static Rgb errorBorderColor();
    static void setErrorBorderColor(Rgb color);

    /// Announces each change with PROPERTY_CHANGE.
    static EventDispatcher& staticEventDispatcher();
};

} // namespace fennick::foundation
