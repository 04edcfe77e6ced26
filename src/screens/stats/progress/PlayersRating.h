#pragma once

// The panel with a player's title and level. After a game that earned points it plays the change: first the title,
// then the ring, and last the points to the next level count down.
//
//     rating->initializeContent(pointsBefore, pointsAfter);
//     rating->animate();

#include "platform/core/Clock.h"
#include "screens/stats/progress/LevelRing.h"
#include "screens/stats/progress/Title.h"
#include "toolkit/layout/Boxes.h"

namespace fennick::table {
class UndoLastMoveControl;
}
namespace fennick::toolkit {
class CounterTimer;
}

namespace fennick::screens {

class PlayersRating : public toolkit::AdaptiveGroup {
public:
    static constexpr Milliseconds FADEIN_DURATION = 2000ms;
    static constexpr Milliseconds CROSSFADE_DURATION = 3000ms;
    /// One step of the countdown.
    static constexpr Milliseconds DEFAULT_DELAY = 50ms;

    PlayersRating();

    /// Call it once. It shows the previous total; the recent one counts only if it is higher.
    virtual void initializeContent(std::uint32_t previousPoints, std::uint32_t recentPoints = 0);
    /// The frame stays.
    virtual void hideContent();
    /// The end state, at once.
    virtual void showContent();
    /// Plays the change. Without a recent level there is none, and it shows the content.
    void animate();
    /// For a panel with a refill button: lets it work only if there is a video to show.
    virtual void enableOrDisableRefill() {}

    /// Null before initializeContent(); the recent level also if the points have not risen.
    [[nodiscard]] LevelRing* previousLevel() const { return previousLevel_.get(); }
    [[nodiscard]] LevelRing* recentLevel() const { return recentLevel_.get(); }

protected:
    virtual void onAnimationEnd() {}
    /// The title lies above the ring; on a phone's side, where height is scarce, beside it.
    void arrange() override;

private:
    std::shared_ptr<Title> addTitle(accounts::Level level);
    std::shared_ptr<LevelRing> addRing(accounts::Level level);
    void fadeIn(const display::ElementPtr& element, Milliseconds duration, void (PlayersRating::*next)());
    void animateLevel();
    void animatePointsGap();
    void countDown(int from, int to);
    void onCountdownStop();

    std::shared_ptr<Group> box_;
    std::shared_ptr<Group> containerTitle_;
    display::ElementPtr separator_;
    std::shared_ptr<Group> containerLevel_;
    std::shared_ptr<Title> previousTitle_;
    std::shared_ptr<Title> recentTitle_;
    std::shared_ptr<LevelRing> previousLevel_;
    std::shared_ptr<LevelRing> recentLevel_;
    std::shared_ptr<toolkit::CounterTimer> countdown_;
};

/// The panel of offline play, with the stock of undo tokens below it. It shows that stock as it is at
/// initializeContent(), so refill it for a new level after that call.
class OfflinePlayersRating final : public PlayersRating {
public:
    /// A plain panel in the premium edition, which has no tokens.
    static std::shared_ptr<PlayersRating> newInstance();
    /// Whether the refill button needs a rewarded video to be loaded.
    static bool videoRequired();

    void initializeContent(std::uint32_t previousPoints, std::uint32_t recentPoints = 0) override;
    void hideContent() override;
    void showContent() override;
    void enableOrDisableRefill() override;

private:
    void onAnimationEnd() override;
    void arrange() override;
    void showUndoControl();

    std::shared_ptr<table::UndoLastMoveControl> undoLastMoveControl_;
    /// Whether the stock was full before the game.
    bool fullyEquipped_ = false;
};

} // namespace fennick::screens
