/*
 * Turns an extension's report, which names a format and an outcome, into the event type that an ad
 * dispatches. ConnectedAd::onExtensionEvent asks for it first and drops the report on null, before
 * it is logged. Both connectors share the one table, so a changed row changes both.
 */
#include "ads/connectors/ConnectedAd.h"

namespace fennick::ads {

namespace {

using Report = platform::AdExtensionEvent;
using enum Report::Outcome;

// Holds references because the lookup compares addresses: a copy of an event type would never
// match.
struct Translation {
    const platform::EventTypeBase& format;
    Report::Outcome outcome;
    const AdNetworkEvent::Type& type;
};

// The same outcome means different things by format: READY is a show success for a banner, but a
// load success for an interstitial or a video.
constexpr Translation TRANSLATIONS[] = {
    {Report::BANNER, READY, AdNetworkEvent::BANNER_SHOW_SUCCESS},
    {Report::BANNER, FAILED, AdNetworkEvent::BANNER_SHOW_FAILED},
    {Report::BANNER, OPENED, AdNetworkEvent::BANNER_OPENED},
    {Report::BANNER, LEFT_APPLICATION, AdNetworkEvent::BANNER_LEAVE_APPLICATION},
    {Report::BANNER, CLOSED, AdNetworkEvent::BANNER_CLOSED},

    {Report::INTERSTITIAL, READY, AdNetworkEvent::INTERSTITIAL_LOAD_SUCCESS},
    {Report::INTERSTITIAL, FAILED, AdNetworkEvent::INTERSTITIAL_LOAD_FAILED},
    {Report::INTERSTITIAL, SHOWN, AdNetworkEvent::INTERSTITIAL_SHOW_SUCCESS},
    {Report::INTERSTITIAL, SHOW_FAILED, AdNetworkEvent::INTERSTITIAL_SHOW_FAILED},
    {Report::INTERSTITIAL, OPENED, AdNetworkEvent::INTERSTITIAL_OPENED},
    {Report::INTERSTITIAL, LEFT_APPLICATION, AdNetworkEvent::INTERSTITIAL_LEAVE_APPLICATION},
    {Report::INTERSTITIAL, CLOSED, AdNetworkEvent::INTERSTITIAL_CLOSED},

    {Report::VIDEO, READY, AdNetworkEvent::VIDEO_LOAD_SUCCESS},
    {Report::VIDEO, FAILED, AdNetworkEvent::VIDEO_LOAD_FAILED},
    {Report::VIDEO, OPENED, AdNetworkEvent::VIDEO_OPENED},
    {Report::VIDEO, STARTED, AdNetworkEvent::VIDEO_STARTED},
    {Report::VIDEO, COMPLETED, AdNetworkEvent::VIDEO_COMPLETED},
    {Report::VIDEO, REWARDED, AdNetworkEvent::VIDEO_REWARDED},
    {Report::VIDEO, LEFT_APPLICATION, AdNetworkEvent::VIDEO_LEAVE_APPLICATION},
    {Report::VIDEO, CLOSED, AdNetworkEvent::VIDEO_CLOSED},
};

} // namespace

const AdNetworkEvent::Type* adNetworkTypeOf(const platform::AdExtensionEvent& event) {
    for (const Translation& translation : TRANSLATIONS) {
        if (&translation.format == event.type && translation.outcome == event.outcome)
            return &translation.type;
    }
    // Reached by a pair without a row, such as VIDEO with SHOWN.
    return nullptr;
}

} // namespace fennick::ads
