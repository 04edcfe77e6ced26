#pragma once

// The three kinds of ad as the placements' handlers see them, whichever connector makes them, and their events.

#include "platform/ads/AdExtensions.h"

namespace fennick::ads {

struct AdNetworkEvent : Event {
    using Type = EventType<AdNetworkEvent>;

    static constexpr Type BANNER_CLOSED{"bannerClosed"};
    static constexpr Type BANNER_LEAVE_APPLICATION{"bannerLeaveApplication"};
    static constexpr Type BANNER_OPENED{"bannerOpened"};
    static constexpr Type BANNER_SHOW_FAILED{"bannerShowFailed"};
    static constexpr Type BANNER_SHOW_SUCCESS{"bannerShowSuccess"};

    static constexpr Type INTERSTITIAL_CLOSED{"interstitialClosed"};
    static constexpr Type INTERSTITIAL_LEAVE_APPLICATION{"interstitialLeaveApplication"};
    static constexpr Type INTERSTITIAL_LOAD_FAILED{"interstitialLoadFailed"};
    static constexpr Type INTERSTITIAL_LOAD_SUCCESS{"interstitialLoadSuccess"};
    static constexpr Type INTERSTITIAL_OPENED{"interstitialOpened"};
    static constexpr Type INTERSTITIAL_SHOW_FAILED{"interstitialShowFailed"};
    static constexpr Type INTERSTITIAL_SHOW_SUCCESS{"interstitialShowSuccess"};

    static constexpr Type VIDEO_CLOSED{"videoClosed"};
    static constexpr Type VIDEO_COMPLETED{"videoCompleted"};
    static constexpr Type VIDEO_LEAVE_APPLICATION{"videoLeaveApplication"};
    static constexpr Type VIDEO_LOAD_FAILED{"videoLoadFailed"};
    static constexpr Type VIDEO_LOAD_SUCCESS{"videoLoadSuccess"};
    static constexpr Type VIDEO_OPENED{"videoOpened"};
    static constexpr Type VIDEO_REWARDED{"videoRewareded"};
    static constexpr Type VIDEO_STARTED{"videoStarted"};

    static constexpr Type INIT_FAILED{"initFailed"};
    static constexpr Type INIT_SUCCESS{"initSuccess"};

    /// What came with the extension's event; nothing in an event that the connector raises by itself.
    platform::AdData data;
};

/// One ad of one ad unit.
class Ad : public EventDispatcher {
public:
    explicit Ad(QString unitId) : id_(std::move(unitId)) {}

    [[nodiscard]] const QString& id() const { return id_; }

    /// Stops listening to the extension.
    virtual void dispose() = 0;

private:
    QString id_;
};

class IBannerAd : public Ad {
public:
    static constexpr int BOTTOM_CENTER = 8;
    static constexpr double DEFAULT_BANNER_WIDTH = 320;
    static constexpr double DEFAULT_BANNER_HEIGHT = 50;
    static constexpr QSizeF DEFAULT_SIZE{DEFAULT_BANNER_WIDTH, DEFAULT_BANNER_HEIGHT};

    using Ad::Ad;

    /// The name under which the extension knows the banner.
    [[nodiscard]] QString name() const { return u"banner"_qs + id(); }

    virtual void showAbsolute(QPointF position, QSizeF size = DEFAULT_SIZE) = 0;
    virtual void showRelative(int position = BOTTOM_CENTER, QSizeF size = DEFAULT_SIZE) = 0;
    /// Takes the banner off the screen and disposes it.
    virtual void hide() = 0;
};

class IInterstitialAd : public Ad {
public:
    using Ad::Ad;

    virtual void load() = 0;
    virtual void show() = 0;
};

class IVideoAd : public Ad {
public:
    using Ad::Ad;

    virtual void load() = 0;
    /// False if the video is not shown.
    virtual bool show() = 0;
};

} // namespace fennick::ads
