#include "online/TaskChain.h"

#include "server/RequestBase.h"

namespace fennick::online {

TaskChain::~TaskChain() {
    if (request_)
        request_->cancel();
}

void TaskChain::stopAllRequests() {
    run(nullptr);
    run_ = make<Lifetime>();
}

void TaskChain::run(std::shared_ptr<server::RequestBase> request) {
    if (request_)
        request_->cancel();
    request_ = std::move(request);
    if (request_)
        request_->start();
}

} // namespace fennick::online
