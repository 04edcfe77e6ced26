/*
 * Keeps a session's messages ordered by creation time and answers lookups by position and id.
 */
#include "online/session/MessageSet.h"

#include "accounts/Authentication.h"

#include <algorithm>

namespace fennick::online {

bool Message::isOwn() const {
    return senderId == accounts::Authentication::userAccount().id;
}

void MessageSet::addMessage(Message message) {
    const auto same = [&message](const Message& known) {
        return known.id == message.id && known.senderId == message.senderId;
    };
    // Ids count as duplicates only for the same sender, and messages with id 0 are never treated
    // as duplicates.
    if (message.id > 0 && std::ranges::any_of(messages_, same))
        return;
    // Equal times keep their order of arrival: with 10, 20, 20 held, another 20 goes to index 3.
    const auto place = std::ranges::upper_bound(messages_, message.created, std::less<>(), &Message::created);
    messages_.insert(place, std::move(message));
}

const Message* MessageSet::getMessageAt(int index) const {
    return index >= 0 && index < std::ssize(messages_) ? &messages_[index] : nullptr;
}

int MessageSet::indexOf(std::uint32_t id) const {
    const auto found = std::ranges::find(messages_, id, &Message::id);
    return found == messages_.end() ? -1 : static_cast<int>(found - messages_.begin());
}

std::uint32_t MessageSet::lastId() const {
    // Scans everything, since the order is by time, not id; an empty set gives 0.
    std::uint32_t last = 0;
    for (const Message& message : messages_)
        last = std::max(last, message.id);
    return last;
}

int MessageSet::numSent() const {
    return static_cast<int>(std::ranges::count_if(messages_, &Message::isOwn));
}

} // namespace fennick::online
