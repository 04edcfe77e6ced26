/*
 * Holds the requests of the running step and cancels them before the next step's request starts.
 */
#include "online/TaskChain.h"

#include "server/RequestBase.h"

namespace fennick::online {

TaskChain::~TaskChain() {
    run(nullptr);
}

void TaskChain::stopAllRequests() {
    run(nullptr);
    run_ = make<Lifetime>();
}

void TaskChain::run(std::shared_ptr<server::RequestBase> request) {
    // The member is emptied before the loop, so a cancel() that leads back here does not disturb
    // the list being walked.
    for (const auto& running : std::exchange(requests_, {}))
        running->cancel();
    if (request)
        runBeside(std::move(request));
}

void TaskChain::runBeside(std::shared_ptr<server::RequestBase> request) {
    requests_.push_back(request);
    request->start();
}

} // namespace fennick::online
