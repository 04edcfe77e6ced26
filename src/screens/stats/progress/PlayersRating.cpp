/*
 * Shows a title and a level ring, and plays the change from one points total to another. The old
 * and the new version share the same containers: alpha decides which of them is seen, and the
 * containers' visibility hides both. animate() starts a chain in which the end of one step calls
 * the next: title, ring, countdown, then onAnimationEnd(). The offline panel hooks into that end,
 * and into showing and hiding, to drive the undo control it adds below.
 */
#include "screens/stats/progress/PlayersRating.h"

#include "accounts/Authentication.h"
#include "display/stage/Stage.h"
#include "foundation/appearance/AppAppearance.h"
#include "table/undo/UndoLastMoveControl.h"
#include "toolkit/animations/Fades.h"
#include "toolkit/buttons/CounterTimer.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/placements/VideoAdHandler.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::Level;

namespace {

// In dp
constexpr double MIN_WIDTH = 240;
constexpr double SIDE_PADDING = 12;
constexpr double MIN_HIGH_STAGE = 480;
constexpr double MIN_STAGE_WIDTH_BESIDE_RING = 760;
constexpr double TITLE_WIDTH_BESIDE_RING = 136;
constexpr double TITLE_TEXT_WIDTH_BESIDE_RING = 100;

bool undoStockFull() {
    return accounts::Authentication::userAccount().undoLastMoveSet.fullyEquipped();
}

int pointsMissing(const LevelRing& ring) {
    return static_cast<int>(Level::pointsToNextLevel(ring.level().points()));
}

} // namespace

PlayersRating::PlayersRating() {
    setColumnLayout({.gap = Box::spacing()});
    setFullWidth();
    setMinWidth(dp(MIN_WIDTH));

    box_ = add<Box>();
    box_->setFullHeight();
    containerTitle_ = box_->add<Group>();
    separator_ = box_->add<Rect>(SolidColor{foundation::BaseColors::PALE_GREY});
    containerLevel_ = box_->add<Group>();
    containerLevel_->setFullSize();
}

void PlayersRating::arrange() {
    // Without a stage the column is used. A stage of 800 by 400 dp puts the title beside the ring;
    // at 800 by 600 it goes above.
    const bool beside =
        stage() && stage()->width() >= dp(MIN_STAGE_WIDTH_BESIDE_RING) && stage()->height() < dp(MIN_HIGH_STAGE);
    const ListLayout layout{.gap = Box::spacing(),
                            .padding = Padding::symmetric(dp(SIDE_PADDING), Box::spacing()),
                            .verticalAlign = VerticalAlign::MIDDLE};
    setRowOrColumnLayout(*box_, beside, layout);
    if (beside) {
        containerTitle_->setWidth(dp(TITLE_WIDTH_BESIDE_RING));
        separator_->setWidth(dp(1));
        separator_->setFullHeight();
    } else {
        containerTitle_->setFullWidth();
        separator_->setFullWidth();
        separator_->setHeight(dp(1));
    }
    // Both are null until initializeContent(), and the recent one stays null if the points haven't
    // risen.
    for (const auto& title : {previousTitle_, recentTitle_}) {
        if (title)
            title->label()->setMaxWidth(beside ? std::optional(dp(TITLE_TEXT_WIDTH_BESIDE_RING)) : std::nullopt);
    }
}

void PlayersRating::initializeContent(std::uint32_t previousPoints, std::uint32_t recentPoints) {
    previousTitle_ = addTitle(Level(previousPoints));
    previousLevel_ = addRing(Level(previousPoints));
    if (recentPoints > previousPoints) {
        recentTitle_ = addTitle(Level(recentPoints));
        recentLevel_ = addRing(Level(recentPoints));
        recentTitle_->setAlpha(0);
        recentLevel_->setAlpha(0);
    }
    // Needed here because the titles have just been created and have no width limit yet.
    arrange();
}

std::shared_ptr<Title> PlayersRating::addTitle(Level level) {
    auto title = containerTitle_->add<Title>(level, LabelPosition::RIGHT, Symbols::SCALE_FACTOR_4XS);
    title->setFullSize();
    return title;
}

std::shared_ptr<LevelRing> PlayersRating::addRing(Level level) {
    auto ring = containerLevel_->add<LevelRing>(level);
    ring->setFullWidth();
    return ring;
}

void PlayersRating::hideContent() {
    containerTitle_->setVisible(false);
    containerLevel_->setVisible(false);
}

void PlayersRating::showContent() {
    containerTitle_->setVisible(true);
    containerLevel_->setVisible(true);
    // The recent title and level are created together, so one check covers both.
    if (!recentLevel_)
        return;
    previousTitle_->setAlpha(0);
    previousLevel_->setAlpha(0);
    recentTitle_->setAlpha(1);
    recentLevel_->setAlpha(1);
}

void PlayersRating::animate() {
    if (!recentLevel_)
        return showContent();

    containerTitle_->setVisible(true);
    // With an unchanged title the old one fades in and stays; the new one keeps alpha 0, or the
    // same text would be drawn twice.
    if (recentTitle_->label()->text() == previousTitle_->label()->text())
        return fadeIn(previousTitle_, FADEIN_DURATION, &PlayersRating::animateLevel);
    make<FadingOutAnimation>(previousTitle_, CROSSFADE_DURATION)->play();
    // The next step hangs on this fade alone, so it runs once although two animations play.
    fadeIn(recentTitle_, CROSSFADE_DURATION, &PlayersRating::animateLevel);
}

void PlayersRating::fadeIn(const ElementPtr& element, Milliseconds duration, void (PlayersRating::*next)()) {
    const auto fade = make<FadingInAnimation>(element, duration);
    fade->addEventListener(Animation::END, this, next);
    fade->play();
}

void PlayersRating::animateLevel() {
    containerLevel_->setVisible(true);
    previousLevel_->pointsGap().setAlpha(0);
    recentLevel_->pointsGap().setAlpha(0);
    // The new level as a whole still has alpha 0 from initializeContent(), which would keep its
    // image invisible during the fade.
    recentLevel_->setAlpha(1);
    make<FadingOutAnimation>(previousLevel_->image(), CROSSFADE_DURATION)->play();
    fadeIn(recentLevel_->image(), CROSSFADE_DURATION, &PlayersRating::animatePointsGap);
}

void PlayersRating::animatePointsGap() {
    recentLevel_->pointsGap().setAlpha(1);
    // From 30 missing to 10, one run counts 30 down to 10. From 10 to 70, after a rise in level,
    // the first run goes from 10 to 0, and onCountdownStop() starts the second, from
    // POINTS_BETWEEN_LEVELS to 70.
    const int before = pointsMissing(*previousLevel_);
    const int after = pointsMissing(*recentLevel_);
    // Where more points are missing now, those of the old level run out first.
    countDown(before, before < after ? 0 : after);
}

void PlayersRating::countDown(int from, int to) {
    // The start is at least one above the end, so that a run has a step to count: 40 to 40 becomes
    // 41 to 40.
    countdown_ = make<CounterTimer>(DEFAULT_DELAY, std::max(from, to + 1), to, recentLevel_->labelOfPointsGap());
    countdown_->unit = pointsSuffix(1);
    countdown_->unitPlural = pointsSuffix(0);
    countdown_->addEventListener(CounterTimer::TIMER_STOP, this, &PlayersRating::onCountdownStop);
    countdown_->start();
}

void PlayersRating::onCountdownStop() {
    // An end of 0 marks the first of two runs. This relies on the points to the next level being
    // at least 1; otherwise the second run would end at 0 too and start again.
    if (countdown_->to() == 0)
        countDown(Level::POINTS_BETWEEN_LEVELS, pointsMissing(*recentLevel_));
    else
        onAnimationEnd();
}

std::shared_ptr<PlayersRating> OfflinePlayersRating::newInstance() {
    if (foundation::AppAppearance::premiumEdition())
        return make<PlayersRating>();
    return make<OfflinePlayersRating>();
}

bool OfflinePlayersRating::videoRequired() {
    return !VideoAdHandler::instance().ignoreAds() && !undoStockFull();
}

void OfflinePlayersRating::initializeContent(std::uint32_t previousPoints, std::uint32_t recentPoints) {
    PlayersRating::initializeContent(previousPoints, recentPoints);
    // A snapshot: a refill after this call doesn't change which branch the end of the animation
    // takes.
    fullyEquipped_ = undoStockFull();
    undoLastMoveControl_ = add<table::UndoLastMoveControl>();
}

void OfflinePlayersRating::hideContent() {
    PlayersRating::hideContent();
    if (undoLastMoveControl_)
        undoLastMoveControl_->hideContent();
}

void OfflinePlayersRating::showContent() {
    PlayersRating::showContent();
    if (undoLastMoveControl_)
        showUndoControl();
}

void OfflinePlayersRating::enableOrDisableRefill() {
    if (undoLastMoveControl_)
        undoLastMoveControl_->enableOrDisableButton();
}

void OfflinePlayersRating::onAnimationEnd() {
    // No null check is needed, because the countdown that leads here runs only with a recent
    // level, thus after initializeContent(). More points within the same level bring no refill.
    if (!fullyEquipped_ && recentLevel()->level().value() > previousLevel()->level().value())
        undoLastMoveControl_->startRefillAnimation();
    else
        showUndoControl();
}

void OfflinePlayersRating::arrange() {
    PlayersRating::arrange();
    // Still null when the base class's initializeContent() calls arrange(), since the control is
    // added after that.
    if (undoLastMoveControl_)
        undoLastMoveControl_->resize();
}

void OfflinePlayersRating::showUndoControl() {
    if (fullyEquipped_)
        undoLastMoveControl_->showContent();
    else
        undoLastMoveControl_->startFadeInAnimation();
}

} // namespace fennick::screens
