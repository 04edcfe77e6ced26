#include "autoplay/Pace.h"

#include "online/chat/MessageRequests.h"
#include "platform/HttpTransport.h"
#include "platform/core/ProcessWide.h"

#include <QGuiApplication>

#include <thread>

namespace fennick::tools {

using platform::HttpReply;
using platform::HttpTransport;

namespace {

using RealClock = std::chrono::steady_clock;

constexpr Milliseconds REAL_TIME_STEP{2};
/// In place of the app's time-outs for connecting and for silence, unless it keeps them: on a busy machine the server
/// may go without a processor for longer than those. The deadline and the size limit of an answer stay the app's own.
constexpr Milliseconds PATIENCE = 30s;
constexpr auto CHAT_POLL = "/chats/getMessage";

struct Post final : Object {
    platform::HttpRequest request;
    Task<const HttpReply&> done;
    RealClock::time_point due;
    /// Null until it is sent.
    std::shared_ptr<Object> exchange;
};

} // namespace

class Pace::Transport final : public HttpTransport {
public:
    std::shared_ptr<Object> post(const platform::HttpRequest& request, Task<const HttpReply&> done) override {
        const auto post = make<Post>();
        post->request = request;
        if (!keepsAppTimeouts)
            post->request.connectTimeout = post->request.idleTimeout = PATIENCE;
        post->done = std::move(done);
        std::erase_if(open_, [](const auto& each) { return each.expired(); });
        open_.push_back(post);

        // The game waits for every other route, and so may the whole app. The chat must not hold up the animations.
        const bool chat = request.url.endsWith(CHAT_POLL);
        if (pollsInRealTime) {
            post->due = lastSent_[request.url] +
                        (chat ? online::MessageGetRequest::POLL_INTERVAL : server::RequestBase::DEFAULT_DELAY);
        }
        if (!chat)
            std::this_thread::sleep_until(post->due);
        sendWhatIsDue();
        return post;
    }

    void sendWhatIsDue() {
        for (const auto& each : open_) {
            if (const auto post = each.lock(); post && !post->exchange && post->due <= RealClock::now()) {
                lastSent_[post->request.url] = RealClock::now();
                post->exchange = network_->post(post->request, post->done);
            }
        }
    }

    [[nodiscard]] bool busy() const {
        return std::ranges::any_of(open_, [](const auto& each) { return !each.expired() && each.lock()->exchange; });
    }

    bool pollsInRealTime = false;
    bool keepsAppTimeouts = false;

private:
    std::unique_ptr<HttpTransport> network_ = makeDefault();
    std::map<QString, RealClock::time_point> lastSent_;
    /// A request drops its post when that is answered or abandoned.
    std::vector<std::weak_ptr<Post>> open_;
};

Pace::Pace(StageDriver& driver) : driver_(driver), transport_(replaceService<HttpTransport, Transport>()) {}

void Pace::handleEvents() {
    QCoreApplication::processEvents();
    // A reply may have changed the screen, and nobody is to look at that before it is laid out.
    driver_.settle();
}

void Pace::pollInRealTime() {
    transport_.pollsInRealTime = true;
}

void Pace::keepAppTimeouts() {
    transport_.keepsAppTimeouts = true;
}

bool Pace::waitUntil(const std::function<bool()>& condition, Milliseconds limit) {
    // Handling Qt's events paints the window, which is not worth doing for each frame that nobody sees.
    const bool watched = QGuiApplication::platformName() != u"offscreen";
    const auto interrupted = [&] {
        if (watched)
            handleEvents();
        transport_.sendWhatIsDue();
        return transport_.busy() || condition();
    };

    const Milliseconds end = service<Clock>().now() + limit;
    while (driver_.waitUntil(interrupted, end - service<Clock>().now())) {
        handleEvents();
        if (condition())
            return true;
        if (service<Clock>().now() >= end)
            break;
        std::this_thread::sleep_for(REAL_TIME_STEP);
        driver_.wait(REAL_TIME_STEP);
    }
    return false;
}

} // namespace fennick::tools
