// Where the picture of each symbol comes from: a glyph of the icon font, or one of the embedded drawings.

#include "display/style/Fonts.h"
#include "platform/core/ProcessWide.h"
#include "toolkit/symbols/Symbols.h"

#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace fennick::toolkit {

using namespace display;

namespace {

using enum Symbol;

// A char16_t holds a single UTF-16 unit, so a code point must not exceed 0xFFFF. That also lets
// one QChar carry it.
struct Glyph {
    Symbol symbol;
    char16_t codePoint;
};

// The name is that of the embedded file, without folder and suffix. The size is the side of the
// square it is painted in, and needs stating only where it is not the regular one.
struct Artwork {
    Symbol symbol;
    const char* name;
    double size = Symbols::REGULAR_SIZE;
};

// Entries are found by symbol, so their order is free. Two symbols may share a code point, as
// CIRCLE_CHECK and FLASH_SUCCESS do.
constexpr Glyph GLYPHS[] = {
    {ADVERTISEMENT, 0xE63A},    // ondemand_video
    {CALENDAR, 0xEBCC},         // calendar_month
    {CIRCLE_CHECK, 0xE86C},     // check_circle
    {CIRCLE_EMPTY, 0xE836},     // radio_button_unchecked
    {CIRCLE_FORBIDDEN, 0xE14B}, // block
    {DOWNLOAD, 0xF090},         // download
    {EDIT, 0xE3C9},             // edit
    {EXIT, 0xE5CD},             // close
    {EXTERNAL_LINK, 0xE89E},    // open_in_new
    {FLASH_DEFAULT, 0xE88E},    // info
    {FLASH_ERROR, 0xE000},      // error
    {FLASH_SUCCESS, 0xE86C},    // check_circle
    {HIDE_PASSWORD, 0xE8F5},    // visibility_off
    {HOURGLASS, 0xEA5C},        // hourglass_bottom
    {INFO, 0xE88F},             // info_outline
    {LEFT_ARROW, 0xE5C4},       // arrow_back
    {LOG_OFF, 0xE9BA},          // logout
    {LOG_ON, 0xEA77},           // login
    {ON_OFF, 0xE8AC},           // power_settings_new
    {ONLINE, 0xE894},           // language
    {OVERALL, 0xE24A},          // functions
    {PHONE, 0xE0CD},            // phone
    {PLAY, 0xE037},             // play_arrow
    {PLAY_AGAIN, 0xE042},       // replay
    {PLAYER, 0xE7FD},           // person
    {PLUS, 0xE145},             // add
    {QUESTION_MARK, 0xEB8B},    // question_mark
    {RANKING, 0xF20C},          // leaderboard
    {RECYCLE_BIN, 0xE872},      // delete
    {REFILL, 0xE147},           // add_circle
    {ROBOT, 0xF06C},            // smart_toy
    {SERVER, 0xE875},           // dns
    {SETTINGS, 0xE8B8},         // settings
    {SHOW_PASSWORD, 0xE8F4},    // visibility
    {SOUND_OFF, 0xE04F},        // volume_off
    {SOUND_ON, 0xE050},         // volume_up
    {STATS, 0xF092},            // insights
    {TROPHY_SMALL, 0xEA23},     // emoji_events
    {UP_ARROW, 0xE5D8},         // arrow_upward
    {UNDO, 0xE166},             // undo
    {UPDATE, 0xE5D5},           // refresh
    {UPVOTE, 0xE8DC},           // thumb_up
    {USER, 0xE853},             // account_circle
    {USER_OFFLINE, 0xE510},     // person_off
    {USER_ONLINE, 0xE174},      // how_to_reg
    {USER_REMOVE, 0xEF66},      // person_remove
    {USER_UPDATE, 0xF02E},      // manage_accounts
    {WARNING, 0xE002},          // warning
};

// load() searches this table second, so an entry here has no effect while the symbol is also among
// the glyphs.
constexpr Artwork ARTWORKS[] = {
    {ASCENDING_ARROWS, "ascending_arrows"},
    {CHAT, "chat"},
    {LANGUAGE, "language"},
    {LEFT_QUOTATION_MARK, "left_quotation_mark"},
    {LEVEL_EASY, "level_easy"},
    {LEVEL_MODERATE, "level_moderate"},
    {LEVEL_ADVANCED, "level_advanced"},
    {LEVEL_HARD, "level_hard"},
    {PLAY_OFFLINE, "play_offline", Symbols::LARGE_SIZE},
    {PLAY_ONLINE, "play_online", Symbols::LARGE_SIZE},
    {PLAY_ON_DEVICE, "play_on_device", Symbols::LARGE_SIZE},
    {PLAYERS_2, "players_2"},
    {PLAYERS_3, "players_3"},
    {PLAYERS_4, "players_4"},
    {RANK_OFFLINE, "rank_offline"},
    {RANK_ONLINE, "rank_online"},
    {SEND, "send"},
    {SEQUENCE_ASCENDING, "sequence_ascending"},
    {SEQUENCE_DESCENDING, "sequence_descending"},
    {SMALLER_THAN, "smaller_than"},
    {TROPHY_OFFLINE, "trophy_offline"},
    {TROPHY_ONLINE, "trophy_online"},
    {WINNER_CROWN, "winner_crown"},
};

// A new symbol needs an entry in one of the tables, or the build stops here: 48 glyphs and 23
// drawings make up the 71 symbols. Only the totals are compared, not which symbols are listed.
// COUNT is taken from WINNER_CROWN, which must therefore stay the last enumerator.
static_assert(std::size(GLYPHS) + std::size(ARTWORKS) == Symbols::COUNT);

Picture pictureOf(const Glyph& glyph) {
    // The font's glyphs fill a square of one em that stands on the baseline.
    constexpr double SIDE = Symbols::REGULAR_SIZE;
    // The character becomes a path, so it is filled as a shape at whatever size the painter is
    // scaled to.
    QPainterPath outline;
    // Contours that overlap within a glyph stay filled. The default odd-even rule would cut holes
    // where they cross.
    outline.setFillRule(Qt::WindingFill);
    // addText() takes the position of the baseline, not of the top. With y at 128 the glyph stands
    // on the lower edge of the box.
    outline.addText(0, SIDE, fontFor(FontFamily::PICTOGRAMS, SIDE), QChar(glyph.codePoint));
    // The outline is captured by copy, as the function may be called after this one has returned.
    return Picture::drawn({SIDE, SIDE}, [outline](QPainter& painter) { painter.fillPath(outline, Qt::black); });
}

Picture pictureOf(const Artwork& artwork) {
    const QRectF box(0, 0, artwork.size, artwork.size);
    // The file is parsed once, here, and not at each painting. QSvgRenderer cannot be copied, so
    // the lambda holds it by shared pointer and keeps it alive. The name "chat" leads to
    // ":/symbols/chat.svg".
    const auto renderer = std::make_shared<QSvgRenderer>(u":/symbols/%1.svg"_qs.arg(artwork.name));
    // Passing the box fits the drawing to the square whatever size the file itself states.
    return Picture::drawn(box.size(), [=](QPainter& painter) { renderer->render(&painter, box); });
}

Picture load(Symbol symbol) {
    if (const auto* glyph = std::ranges::find(GLYPHS, symbol, &Glyph::symbol); glyph != std::end(GLYPHS))
        return pictureOf(*glyph);
    // The result is used without a test, so each symbol has to be in one of the two tables.
    return pictureOf(*std::ranges::find(ARTWORKS, symbol, &Artwork::symbol));
}

struct LoadedPictures {
    std::map<Symbol, Picture> bySymbol;
};

} // namespace

Picture Symbols::picture(Symbol symbol) {
    // The index operator inserts an empty picture for a symbol not seen before, and the test below
    // takes that as the sign to load. References into a std::map stay valid when other entries are
    // added.
    Picture& loaded = processWide<LoadedPictures>().bySymbol[symbol];
    if (!loaded)
        loaded = load(symbol);
    return loaded;
}

} // namespace fennick::toolkit
