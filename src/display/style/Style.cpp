/*
 * Keeps the values in a plain list of pairs, searched from the front, with keys compared by
 * address and not by name.
 */
#include "display/style/Style.h"

namespace fennick::display {

// The pointer holds until the next store or clear, which may move the entries.
const std::any* StyleValues::find(const StyleKeyBase& key) const {
    for (const auto& [storedKey, value] : values_) {
        if (storedKey == &key)
            return &value;
    }
    return nullptr;
}

// Clearing first keeps at most one entry per key.
void StyleValues::store(const StyleKeyBase& key, std::any value) {
    clear(key);
    values_.emplace_back(&key, std::move(value));
}

bool StyleValues::clear(const StyleKeyBase& key) {
    return std::erase_if(values_, [&](const auto& entry) { return entry.first == &key; }) > 0;
}

} // namespace fennick::display
