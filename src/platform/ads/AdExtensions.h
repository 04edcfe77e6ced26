#pragma once

// What the app needs of an ad network's native extensions. There are two, of different makes. A desktop has neither,
// so the ones in the slots at first answer that the device is not supported.

#include "platform/core/EventDispatcher.h"

#include <QPointF>
#include <QSizeF>
#include <QString>

#include <stdexcept>
#include <variant>

namespace fennick::platform {

/// What comes with an extension's event: nothing, a text, or the size of a banner.
using AdData = std::variant<std::monostate, QString, QSizeF>;

/// An extension's report. The type says what it is about, the outcome what has happened to that.
struct AdExtensionEvent : Event {
    static const EventType<AdExtensionEvent> INITIALIZATION;
    static const EventType<AdExtensionEvent> BANNER;
    static const EventType<AdExtensionEvent> INTERSTITIAL;
    static const EventType<AdExtensionEvent> VIDEO;

    enum class Outcome {
        READY, ///< initialised, received or cached
        FAILED,
        SHOWN,
        SHOW_FAILED,
        OPENED,
        STARTED,
        COMPLETED,
        REWARDED,
        LEFT_APPLICATION,
        CLOSED,
    };

    Outcome outcome = Outcome::READY;
    AdData data;

    /// Type and outcome as one name, such as "video.rewarded".
    [[nodiscard]] QString kind() const;
};

inline constexpr EventType<AdExtensionEvent> AdExtensionEvent::INITIALIZATION{"initialization"};
inline constexpr EventType<AdExtensionEvent> AdExtensionEvent::BANNER{"banner"};
inline constexpr EventType<AdExtensionEvent> AdExtensionEvent::INTERSTITIAL{"interstitial"};
inline constexpr EventType<AdExtensionEvent> AdExtensionEvent::VIDEO{"video"};

/// What any call into an extension may throw.
struct AdExtensionError : std::runtime_error {
    AdExtensionError(int errorNumber, const std::string& message) : runtime_error(message), number(errorNumber) {}

    int number;
};

struct AdParameters {
    bool nonPersonalizedAds = false;
    bool childDirected = false;
};

/// Knows at once whether the device is supported, and whether an ad is ready.
class PrimaryAdExtension : public EventDispatcher {
public:
    struct RelativePosition {
        int code = 0;
        double verticalOffset = 0;
    };
    struct Banner {
        QString unitId;
        QString name;
        QSizeF size;
        std::variant<RelativePosition, QPointF> position;
        AdParameters parameters;
    };

    [[nodiscard]] virtual bool supported() const = 0;
    virtual void start(const AdParameters& parameters) = 0;
    virtual void release() = 0;

    virtual void showBanner(const Banner& banner) = 0;
    virtual void hideBanner(const QString& name) = 0;

    virtual void cacheInterstitial(const QString& unitId) = 0;
    [[nodiscard]] virtual bool interstitialReady() const = 0;
    virtual void showInterstitial() = 0;

    virtual void cacheVideo(const QString& unitId) = 0;
    [[nodiscard]] virtual bool videoReady() const = 0;
    virtual void showVideo() = 0;
};

/// Tells everything by events, even whether it could be started.
class SecondaryAdExtension : public EventDispatcher {
public:
    virtual void start() = 0;

    /// Shows a banner of the full width, centred at the bottom.
    virtual void showBanner(const QString& unitId, const QString& testDevice) = 0;
    virtual void hideBanner() = 0;

    virtual void cacheInterstitial(const QString& unitId) = 0;
    virtual void showInterstitial() = 0;

    virtual void cacheVideo(const QString& unitId, const QString& testDevice) = 0;
    virtual void showVideo() = 0;
};

/// The slots, as processWide<AdExtensions>(), that a phone build fills before the advertising starts.
struct AdExtensions {
    AdExtensions();

    std::shared_ptr<PrimaryAdExtension> primary;
    std::function<std::shared_ptr<SecondaryAdExtension>()> createSecondary;
};

} // namespace fennick::platform
