#pragma once

// The base of a screen's talk with the game server: steps that follow one another, each waiting for one request.
// Once the chain is stopped, no late reply can take it further.

#include "platform/core/Task.h"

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
    /// Starts a request in place of the one before.
    void run(std::shared_ptr<server::RequestBase> request);
    /// A task for a request that goes on when the chain is stopped, such as the removal of a session.
    [[nodiscard]] Task<> then(std::function<void()> step) const { return {run_, std::move(step)}; }

private:
    std::shared_ptr<server::RequestBase> request_;
    std::shared_ptr<Lifetime> run_ = make<Lifetime>();
};

} // namespace fennick::online
