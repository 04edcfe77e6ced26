/*
 * Turns a level number into a label, a symbol and a colour, and builds a button from them. One
 * table holds all three, and each lookup goes through the same range check, so the text and the
 * look of a button cannot disagree. The label's position is fixed at construction and decides the
 * gap and the least size during initialization.
 */
#include "screens/setup/LevelOfDifficultyButton.h"

#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "game/computer/LevelOfDifficulty.h"

namespace fennick::screens {

using namespace toolkit;
using foundation::BaseColors;
using game::LevelOfDifficulty;

namespace {

// In dp
constexpr double RADIUS = 3;
constexpr double HORIZONTAL_PADDING = 6;
constexpr double VERTICAL_PADDING = 2;
constexpr double GAP_TO_LABEL_BELOW = 2;
constexpr double GAP_TO_LABEL_BESIDE = 8;
/// The four buttons are alike in size, unless a translation needs more.
constexpr QSizeF LEAST_SIZE_LABEL_BELOW{76, 40};
constexpr QSizeF LEAST_SIZE_LABEL_BESIDE{120, 28};

// The label is kept as an id and translated at each request, so it follows a change of language.
struct Appearance {
    const char* labelId;
    Symbol symbol;
    Rgb color;
};

// The level is the index into this table, so the order of the entries must match the numbering of
// the levels.
constexpr std::array<Appearance, LevelOfDifficulty::MAX_LEVELS> APPEARANCES{{
    {textId("Easy"), Symbols::LEVEL_EASY, BaseColors::GREEN},
    {textId("Moderate"), Symbols::LEVEL_MODERATE, BaseColors::SAFFRON},
    {textId("Advanced"), Symbols::LEVEL_ADVANCED, BaseColors::GOLDEN_AMBER},
    {textId("Hard"), Symbols::LEVEL_HARD, BaseColors::CHILI},
}};

const Appearance& appearanceOf(unsigned level) {
    // The level is unsigned, so one check covers both ends: -1 converted to unsigned becomes a
    // huge number and gets the entry of the easiest level.
    return APPEARANCES[level < APPEARANCES.size() ? level : LevelOfDifficulty::EASY_LEVEL];
}

} // namespace

QString LevelOfDifficultyButton::labelAt(unsigned level) {
    return translate(appearanceOf(level).labelId);
}

QString LevelOfDifficultyButton::labelInForce() {
    // Reads the level at the time of the call. A text taken earlier does not follow a later change
    // and must be set again.
    return labelAt(LevelOfDifficulty::instance().value);
}

LevelOfDifficultyButton::LevelOfDifficultyButton(unsigned level, bool labelBelow)
    : BitmapButton(Symbols::createAndScale(appearanceOf(level).symbol, Symbols::SCALE_FACTOR_XXS),
                   {.labelPosition = labelBelow ? LabelPosition::BOTTOM : LabelPosition::RIGHT,
                    .radius = dp(RADIUS),
                    .horizontalPadding = dp(HORIZONTAL_PADDING),
                    .verticalPadding = dp(VERTICAL_PADDING),
                    .look = lookClass<SimpleDarkenedButtonLook>()}),
      level_(level) {}

void LevelOfDifficultyButton::initialize() {
    BitmapButton::initialize();
    const bool labelBelow = positionOfLabel() == LabelPosition::BOTTOM;
    setUpLabel(labelAt(level_), "sTextBold", dp(labelBelow ? GAP_TO_LABEL_BELOW : GAP_TO_LABEL_BESIDE));
    // These are lower limits, not fixed sizes: 76 by 40 dp with the label below, 120 by 28 dp with
    // it beside the symbol.
    const QSizeF least = labelBelow ? LEAST_SIZE_LABEL_BELOW : LEAST_SIZE_LABEL_BESIDE;
    setMinWidth(dp(least.width()));
    setMinHeight(dp(least.height()));
    setColors(BaseColors::WHITE, appearanceOf(level_).color);
    // Decided once, when the button is initialized.
    setEnabled(LevelOfDifficulty::selectable(level_));
}

} // namespace fennick::screens
