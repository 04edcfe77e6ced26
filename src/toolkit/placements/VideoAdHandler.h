#pragma once

// The rewarded video that earns undo tokens. There is one handler for the whole run and it keeps each task until a
// caller replaces it, so set all the tasks that you rely on right before you call.

#include "toolkit/placements/BaseAdHandler.h"

namespace fennick::toolkit {

class VideoAdHandler : public BaseAdHandler {
public:
    static constexpr auto AD_UNIT_NAME = "UndoLastMove";

    /// The handler in use; one that skips its ads until another is set.
    [[nodiscard]] static VideoAdHandler& instance();
    static void setInstance(std::shared_ptr<VideoAdHandler> handler);

    explicit VideoAdHandler(QString unitName = AD_UNIT_NAME) : BaseAdHandler(std::move(unitName)) {}

    /// Whether a loaded video is waiting to be shown.
    [[nodiscard]] virtual bool cachedAd() const { return false; }

    /// Ends in taskLoadSuccess or in taskLoadFailure.
    virtual void loadAd() { taskLoadFailure(); }

    /// Ends in taskCompletion, after taskRewarded if the reward was earned, or in taskAbortion.
    virtual void showOrIgnoreAd() { taskCompletion(); }

    virtual void disposeAd() {}

    /// Runs the task once a video is cached or its loading has failed; at once if one is cached already.
    void preload(const Task<>& continuation);

    Task<> taskAbortion;
    Task<> taskCompletion;
    Task<> taskLoadSuccess;
    Task<> taskLoadFailure;
    Task<> taskRewarded;
};

} // namespace fennick::toolkit
