#pragma once

// The base of a screen's talk with the game server: steps that follow one another, each waiting for one request.
// Once the chain is stopped, no late reply can take it further.

#include "platform/core/Task.h"

#include <vector>

namespace fennick::server {
class RequestBase;
}

namespace fennick::online {

class TaskChain : public Object {
public:
    ~TaskChain() override;

    /// Cancels the request of the running step, and voids the tasks made by then().
    void stopAllRequests();

protected:
    /// Starts a request in place of those before.
    void run(std::shared_ptr<server::RequestBase> request);
    /// Starts a request beside those of the running step, such as a second poll. The next step cancels it too.
    void runBeside(std::shared_ptr<server::RequestBase> request);
    /// A task for a request that goes on when the chain is stopped, such as the removal of a session.
    [[nodiscard]] Task<> then(std::function<void()> step) const { return {run_, std::move(step)}; }

private:
    std::vector<std::shared_ptr<server::RequestBase>> requests_;
    std::shared_ptr<Lifetime> run_ = make<Lifetime>();
};

} // namespace fennick::online
