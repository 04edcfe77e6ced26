#pragma once

// The embedded font faces, by the family names that styles use.

#include <QFont>
#include <QString>

namespace fennick::display {

namespace FontFamily {
inline constexpr auto UI_REGULAR = "UiRegular";
inline constexpr auto UI_MEDIUM = "UiMedium";
inline constexpr auto UI_BOLD = "UiBold";
inline constexpr auto UI_LIGHT = "UiLight";
inline constexpr auto UI_BLACK = "UiBlack";
inline constexpr auto UI_BLACK_ITALIC = "UiBlackItalic";
inline constexpr auto UI_CONDENSED_BOLD = "UiCondensedBold";
inline constexpr auto UI_CONDENSED_LIGHT = "UiCondensedLight";
inline constexpr auto CARD_RANK_SERIF = "CardRankSerif";
inline constexpr auto CARD_GLYPHS = "CardGlyphs";
inline constexpr auto FIELD_REGULAR = "FieldRegular";
inline constexpr auto FIELD_MEDIUM = "FieldMedium";
inline constexpr auto FIELD_BOLD = "FieldBold";
inline constexpr auto FIELD_LIGHT = "FieldLight";
/// The icon font from which pictograms are drawn.
inline constexpr auto PICTOGRAMS = "Pictograms";
} // namespace FontFamily

/// The face of a family at the nearest whole pixel size. An unknown family gives the regular face.
QFont fontFor(const QString& family, double pixelSize);

} // namespace fennick::display
