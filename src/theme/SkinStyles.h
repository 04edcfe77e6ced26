#pragma once

// The styles that the theme's skins read, besides display::Style. A colour that is not set reads as black.

#include "display/style/Style.h"

namespace fennick::theme {

/// How a button or a text control draws its background. A skin draws none in a mode that it does not know.
enum class BorderMode { NONE, REVERSE, PLAIN, RAISED, ROUNDED, ROUNDED_EMPTY, FLAT, RECTANGLE, NO_BORDER };
enum class BackgroundAppearance { ROUNDED, NONE };
enum class LineBreak { TO_FIT, EXPLICIT };
enum class TabLocation { BOTTOM, TOP };

namespace SkinStyle {

using display::Inherits;
using display::StyleKey;

// Backgrounds and frames
inline constexpr StyleKey<BorderMode> CONTENT_BACKGROUND_BORDER{"contentBackgroundBorder"};
inline constexpr StyleKey<BackgroundAppearance> CONTENT_BACKGROUND_APPEARANCE{"contentBackgroundAppearance"};
inline constexpr StyleKey<Rgb> CONTENT_BACKGROUND_COLOR{"contentBackgroundColor"};
inline constexpr StyleKey<double> CONTENT_BACKGROUND_ALPHA{"contentBackgroundAlpha"};
inline constexpr StyleKey<bool> BORDER_VISIBLE{"borderVisible"};
inline constexpr StyleKey<Rgb> BORDER_COLOR{"borderColor", Inherits::YES};
inline constexpr StyleKey<double> BORDER_ALPHA{"borderAlpha"};
inline constexpr StyleKey<display::Padding> PADDING{"padding"};
/// For a pop-up that draws a rounded ground of its own; unless it is set, the shadow has square corners.
inline constexpr StyleKey<double> DROP_SHADOW_RADIUS{"dropShadowRadius"};
inline constexpr StyleKey<bool> DIMS_WHEN_DISABLED{"dimsWhenDisabled"};

// Buttons and bars
inline constexpr StyleKey<Rgb> CHROME_COLOR{"chromeColor"};
inline constexpr StyleKey<Rgb> DOWN_COLOR{"downColor"};
inline constexpr StyleKey<double> DOWN_ALPHA{"downAlpha"};
inline constexpr StyleKey<Rgb> INK_COLOR{"inkColor"};
inline constexpr StyleKey<Rgb> ARROW_COLOR{"arrowColor"};
inline constexpr StyleKey<Rgb> SELECT_COLOR{"selectColor"};
inline constexpr StyleKey<Rgb> UNSELECT_COLOR{"unselectColor"};
inline constexpr StyleKey<Rgb> DISABLED_COLOR{"disabledColor"};
inline constexpr StyleKey<Rgb> SELECTED_ITEM_TEXT_COLOR{"selectedItemTextColor", Inherits::YES};
inline constexpr StyleKey<bool> DROP_SHADOW_VISIBLE{"dropShadowVisible"};
inline constexpr StyleKey<display::HorizontalAlign> TITLE_ALIGN{"titleAlign"};
inline constexpr StyleKey<TabLocation> TAB_LOCATION{"tabLocation"};

// Text controls
inline constexpr StyleKey<Rgb> FOCUS_COLOR{"focusColor"};
inline constexpr StyleKey<double> FOCUS_ALPHA{"focusAlpha"};
inline constexpr StyleKey<LineBreak> LINE_BREAK{"lineBreak"};

// Switches, sliders and scroll bars. Those that inherit are set on a slider and read by its parts.
inline constexpr StyleKey<Rgb> TRACK_COLOR{"trackColor", Inherits::YES};
inline constexpr StyleKey<Rgb> TRACK_COLOR_SELECTED{"trackColorSelected"};
inline constexpr StyleKey<Rgb> TRACK_SELECTION_COLOR{"trackselectionColor", Inherits::YES};
inline constexpr StyleKey<Rgb> THUMB_COLOR{"thumbColor"};
inline constexpr StyleKey<Rgb> THUMB_COLOR_SELECTED{"thumbColorSelected"};
inline constexpr StyleKey<double> THUMB_ALPHA{"thumbAlpha"};
inline constexpr StyleKey<Rgb> SYMBOL_COLOR{"symbolColor", Inherits::YES};
inline constexpr StyleKey<Rgb> ZERO_COLOR{"zeroColor", Inherits::YES};
inline constexpr StyleKey<Rgb> DATATIP_COLOR{"datatipColor"};

} // namespace SkinStyle

} // namespace fennick::theme
