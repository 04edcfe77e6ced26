#pragma once

// The catalogue of pictograms. Each is black on a transparent ground, so that a tint recolours it as a whole, and is
// a vector picture that is painted at the size shown.
//
//     auto cross = Symbols::createAndScale(Symbols::EXIT, Symbols::SCALE_FACTOR_S, BaseColors::WHITE);
//     image->setSource(Symbols::picture(Symbols::HOURGLASS));

#include "display/elements/Image.h"
#include "foundation/appearance/Dimensions.h"

namespace fennick::toolkit {

// clang-format off
enum class Symbol {
    ADVERTISEMENT, ASCENDING_ARROWS, CALENDAR, CHAT, CIRCLE_CHECK, CIRCLE_EMPTY, CIRCLE_FORBIDDEN, DOWNLOAD, EDIT, EXIT,
    EXTERNAL_LINK, FLASH_DEFAULT, FLASH_ERROR, FLASH_SUCCESS, HIDE_PASSWORD, HOURGLASS, INFO, LANGUAGE, LEFT_ARROW,
    LEFT_QUOTATION_MARK, LEVEL_EASY, LEVEL_MODERATE, LEVEL_ADVANCED, LEVEL_HARD, LOG_OFF, LOG_ON, ON_OFF, ONLINE,
    OVERALL, PHONE, PLAY, PLAY_AGAIN, PLAY_OFFLINE, PLAY_ONLINE, PLAY_ON_DEVICE, PLAYER, PLAYERS_2, PLAYERS_3,
    PLAYERS_4, PLUS, QUESTION_MARK, RANK_OFFLINE, RANK_ONLINE, RANKING, RECYCLE_BIN, REFILL, ROBOT, SEND,
    SEQUENCE_ASCENDING, SEQUENCE_DESCENDING, SERVER, SETTINGS, SHOW_PASSWORD, SMALLER_THAN, SOUND_OFF, SOUND_ON, STATS,
    TROPHY_SMALL, TROPHY_OFFLINE, TROPHY_ONLINE, UP_ARROW, UNDO, UPDATE, UPVOTE, USER, USER_OFFLINE, USER_ONLINE,
    USER_REMOVE, USER_UPDATE, WARNING, WINNER_CROWN,
};
// clang-format on

using ImagePtr = std::shared_ptr<display::Image>;

/// A standard size of pictograms. It converts to the scale that gives this size on the present screen.
struct ScaleStep {
    double baseFactor;

    operator double() const { return dp(baseFactor); }
    /// The side of a regular pictogram at this step.
    [[nodiscard]] double regularSize() const;
};

class Symbols {
public:
    using enum Symbol;
    static constexpr int COUNT = static_cast<int>(WINNER_CROWN) + 1;

    static constexpr double REGULAR_SIZE = 128;
    /// The side of PLAY_OFFLINE, PLAY_ONLINE and PLAY_ON_DEVICE, which leave their top and bottom sixth empty.
    static constexpr double LARGE_SIZE = 512;

    static constexpr ScaleStep SCALE_FACTOR_4XS{0.0625};
    static constexpr ScaleStep SCALE_FACTOR_3XS{0.09375};
    static constexpr ScaleStep SCALE_FACTOR_XXS{0.125};
    static constexpr ScaleStep SCALE_FACTOR_XS{0.15625};
    static constexpr ScaleStep SCALE_FACTOR_S{0.1875};
    static constexpr ScaleStep SCALE_FACTOR_M{0.25};
    static constexpr ScaleStep SCALE_FACTOR_L{0.3125};
    static constexpr ScaleStep SCALE_FACTOR_XL{0.3755};
    static constexpr ScaleStep SCALE_FACTOR_XXL{0.5};
    static constexpr ScaleStep SCALE_FACTOR_3XL{0.625};
    static constexpr ScaleStep SCALE_FACTOR_4XL{0.75};

    static constexpr Qt::Orientations FLIP_HORIZONTAL = Qt::Horizontal;
    static constexpr Qt::Orientations FLIP_VERTICAL = Qt::Vertical;
    static constexpr Qt::Orientations FLIP_BOTH = FLIP_HORIZONTAL | FLIP_VERTICAL;

    static constexpr double DEFAULT_ROTATION = 90;

    /// A pictogram of the catalogue, or any other picture.
    struct Source {
        Source(Symbol symbol) : picture(Symbols::picture(symbol)) {}
        Source(display::Picture other) : picture(std::move(other)) {}

        display::Picture picture;
    };

    /// Nothing, a colour for every pixel, or a ready colour transform.
    struct Tint {
        Tint() noexcept : transform(std::nullopt) {}
        Tint(Rgb color) : transform(display::ColorTransform::solid(color)) {}
        Tint(const display::ColorTransform& ready) : transform(ready) {}

        std::optional<display::ColorTransform> transform;
    };

    /// The pictures of one symbol are equal.
    static display::Picture picture(Symbol symbol);

    // Each call makes a new element. A scale of 0 keeps the picture's own size.
    static ImagePtr create(const Source& source);
    static ImagePtr createAndScale(const Source& source, double scale = 0, const Tint& tint = {});
    static ImagePtr createAndFlip(const Source& source, double scale, const Tint& tint = {},
                                  Qt::Orientations directions = FLIP_BOTH);
    /// Clockwise.
    static ImagePtr createAndRotate(const Source& source, double scale = 0, const Tint& tint = {},
                                    double degrees = DEFAULT_ROTATION);

    /// Makes every pixel white and keeps its opacity.
    static display::ColorMatrix invertFromBlackToWhite();

    // Ready-made images, with their size and colour
    static ImagePtr downVote();
    static ImagePtr externalLink();
    static ImagePtr flashDefault();
    static ImagePtr flashError();
    static ImagePtr flashSuccess();
    static ImagePtr greaterThan();
    static ImagePtr leftArrow();
    static ImagePtr leftQuotationMark();
    static ImagePtr logicalAnd();
    static ImagePtr logicalOr();
    static ImagePtr noVote();
    static ImagePtr phone();
    static ImagePtr rightQuotationMark();
    static ImagePtr smallerThan();
    static ImagePtr upVote();
};

} // namespace fennick::toolkit
