#include "online/session/MessageSet.h"

#include "accounts/Authentication.h"

#include <algorithm>

namespace fennick::online {

bool Message::isOwn() const {
    return senderId == accounts::Authentication::userAccount().id;
}

void MessageSet::addMessage(Message message) {
    const auto place = std::ranges::upper_bound(messages_, message.created, std::less<>(), &Message::created);
    messages_.insert(place, std::move(message));
}

int MessageSet::numReceived() const {
    return static_cast<int>(std::ranges::count(messages_, false, &Message::isOwn));
}

} // namespace fennick::online
