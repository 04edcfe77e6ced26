/*
 * Composes the result boxes from symbols and labels, and fetches the ranks for two of them.
 * PointsBox lays out a picture beside a number; its two subclasses choose picture, colour and
 * border. MyRanks sends its requests one after the other, and each reply may add a MyRank before
 * it hands over to the next step.
 */
#include "screens/results/ResultBoxes.h"

#include "accounts/routes/AccountRequests.h"
#include "foundation/DateTime.h"
#include "foundation/localization/Localization.h"
#include "platform/core/Clock.h"
#include "screens/stats/progress/LevelRing.h"
#include "screens/stats/progress/RankSymbol.h"
#include "table/looks/PlayerSymbol.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::RankingType;
using accounts::RankSet;
using foundation::BaseColors;

namespace {

// In dp
constexpr double POINTS_SIDE_PADDING = 20;
constexpr double UNIT_GAP = 4;
constexpr double PLATE_WIDTH = 70;

ElementPtr voteOf(Outcome outcome) {
    if (outcome == Outcome::DRAW)
        return Symbols::noVote();
    return outcome == Outcome::WON ? Symbols::upVote() : Symbols::downVote();
}

QString nameOf(RankingType rankingType) {
    if (rankingType == RankingType::OVERALL)
        return translate("Overall");
    // The month is that of the clock when the box is made, not one taken from the reply.
    return foundation::DateTime::formattedMonthAndYear(service<Clock>().currentDateTime());
}

} // namespace

WinnersCrown::WinnersCrown(const table::ColorScheme& colors) {
    using table::PlayerSymbol;
    addElement(Symbols::createAndScale(Symbols::WINNER_CROWN, Symbols::SCALE_FACTOR_L, BaseColors::GOLD));
    const PlayerSymbol::Shape disc{.radiusRatio = PlayerSymbol::DISC_RADIUS_RATIO};
    add<PlayerSymbol>(colors, Symbols::SCALE_FACTOR_XS, disc)->setConstraints(Constraints::centered());
}

PointsBox::PointsBox(ElementPtr image, std::uint32_t points, Rgb color) {
    setRowLayout({.gap = spacing(),
                  .padding = Padding::symmetric(dp(POINTS_SIDE_PADDING), spacing()),
                  .horizontalAlign = HorizontalAlign::CENTER,
                  .verticalAlign = VerticalAlign::MIDDLE});
    addElement(std::move(image));

    const auto text = addRow({.gap = dp(UNIT_GAP)});
    const auto number = text->add<Label>(QString::number(points), "xxxlTextBold", color);
    // The row's gap separates number and unit, so blanks around the suffix are cut off.
    const auto unit = text->add<Label>(pointsSuffix(points).trimmed(), "sTextNormal", color);
    // Puts the small unit on the line of the large number. The value is a multiple of the unit's
    // own font size: a baseline at 40 and a font size of 16 give 2.5.
    unit->setStyle(Style::FIRST_BASELINE, number->baseline() / unit->fontSize());
}

MyResult::MyResult(Outcome outcome, std::uint32_t points) : PointsBox(voteOf(outcome), points, colorOf(outcome)) {
    // A draw keeps the border as it is.
    if (outcome != Outcome::DRAW)
        setBorderColor(colorOf(outcome));
}

PlayersResult::PlayersResult(const table::ColorScheme& winnersColors, std::uint32_t points)
    : PointsBox(make<WinnersCrown>(winnersColors), points, BaseColors::GREY) {}

MyRank::MyRank(std::uint32_t rank, RankingType rankingType) {
    const double radius = Border::defaultRadius();
    setRowLayout({.gap = 0});
    // Only the left corners are rounded, as the plate touches the box's left edge and the text
    // follows without a gap.
    add<RankSymbol>(rank, CornerRadii{.topLeft = radius, .bottomLeft = radius})->setWidth(dp(PLATE_WIDTH));

    const auto text =
        addRow({.padding = Padding::symmetric(spacing() / 2, spacing()), .verticalAlign = VerticalAlign::MIDDLE});
    text->setFullSize();
    addText(*text, nameOf(rankingType), "mTextCondensed center", BaseColors::GREY);
}

void MyRanks::request(accounts::ScoreType scoreType, Task<> done, Task<> failed) {
    // Captures copies of the tasks, because request() has returned by the time the first reply
    // comes. If the overall request fails, the monthly one is never sent.
    const auto requestMonthly = [=, this] { requestRank(scoreType, RankingType::MONTHLY, done, failed); };
    requestRank(scoreType, RankingType::OVERALL, {this, requestMonthly}, failed);
}

void MyRanks::requestRank(accounts::ScoreType scoreType, RankingType rankingType, Task<> done, Task<> failed) {
    // With one row a page, the player's own page starts at the player's rank.
    const auto page = std::make_shared<RankSet>(scoreType, 1);
    // The request is not handed the page, so the page has to be in place as the current instance
    // before the start. showRank holds this very page, and still reads the right one after the
    // next request has replaced the instance.
    RankSet::setInstance(page);

    request_ = make<accounts::RankingGetRequest>(scoreType, rankingType);
    request_->taskAbort = std::move(failed);
    const auto showRank = [=, this] {
        // With one row a page, the position of the first result is the rank itself: 37 means rank
        // 37. An empty page or a position of 0 adds no box, but `done` runs all the same.
        if (!page->ranks().empty() && page->paginator.firstResult > 0)
            addBox(make<MyRank>(page->paginator.firstResult, rankingType));
        done();
    };
    request_->taskComplete = {this, showRank};
    request_->start();
}

void MyRanks::onRemovedFromStage() {
    // The requests run in turn, so the latest is the only one that can be under way. It is null if
    // none was ever made.
    if (request_)
        request_->cancel();
}

} // namespace fennick::screens
