/*
 * Switches between fast and real time by watching the network. Transport stands in front of the
 * default transport and remembers which exchanges are open. waitUntil lets the driver run until
 * one is open or the condition holds, then moves in small real steps until the replies are in.
 */
#include "autoplay/app/Pace.h"

#include "platform/HttpTransport.h"
#include "platform/core/ProcessWide.h"
#include "server/RequestBase.h"

#include <QGuiApplication>

#include <thread>

namespace fennick::tools {

using platform::HttpReply;
using platform::HttpTransport;

namespace {
constexpr Milliseconds REAL_TIME_STEP{2};
}

class Pace::Transport final : public HttpTransport {
public:
    std::shared_ptr<Object> post(const platform::HttpRequest& request, Task<const HttpReply&> done) override {
        // Blocks the calling thread for what is left of the pause. A URL's first post finds a time
        // point of zero in the map and normally goes out at once.
        std::this_thread::sleep_until(lastPosted_[request.url] + pauseBetweenPosts);
        lastPosted_[request.url] = std::chrono::steady_clock::now();

        const int id = ++lastId_;
        const auto finish = [this, id, done](const HttpReply& reply) {
            // Erased before done runs, so that busy() no longer counts this exchange if done leads
            // to another check.
            underWay_.erase(id);
            done(reply);
        };
        auto exchange = network_->post(request, {lifetime_, finish});
        // Held weakly: the caller owns the exchange, and dropping it stops busy() from counting
        // it.
        underWay_[id] = exchange;
        return exchange;
    }

    [[nodiscard]] bool busy() const {
        return std::ranges::any_of(underWay_, [](const auto& entry) { return !entry.second.expired(); });
    }

    /// Of the same URL.
    Milliseconds pauseBetweenPosts{0};

private:
    std::map<QString, std::chrono::steady_clock::time_point> lastPosted_;
    std::unique_ptr<HttpTransport> network_ = makeDefault();
    std::shared_ptr<Lifetime> lifetime_ = make<Lifetime>();
    /// An abandoned exchange has expired.
    std::map<int, std::weak_ptr<Object>> underWay_;
    int lastId_ = 0;
};

Pace::Pace(StageDriver& driver) : driver_(driver), transport_(replaceService<HttpTransport, Transport>()) {}

void Pace::handleEvents() {
    QCoreApplication::processEvents();
    // A reply may have changed the screen, and nobody is to look at that before it is laid out.
    driver_.settle();
}

void Pace::pollInRealTime() {
    transport_.pauseBetweenPosts = server::RequestBase::DEFAULT_DELAY;
}

bool Pace::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // Handling Qt's events paints the window, which is not worth doing for each frame that nobody sees.
    const bool watched = QGuiApplication::platformName() != u"offscreen";
    const auto interrupted = [&] {
        if (watched)
            handleEvents();
        // An open request also ends the fast run, so the condition has to be tested again below.
        return transport_.busy() || condition();
    };

    const Milliseconds end = service<Clock>().now() + limit;
    while (driver_.waitUntil(interrupted, end - service<Clock>().now())) {
        handleEvents();
        if (condition())
            return true;
        if (service<Clock>().now() >= end)
            break;
        // Sleeping and advancing the clock by the same 2 ms keeps the two together: an answer that
        // takes 20 ms costs about ten rounds, not a whole time-out.
        std::this_thread::sleep_for(REAL_TIME_STEP);
        driver_.wait(REAL_TIME_STEP);
    }
    return false;
}

} // namespace fennick::tools
