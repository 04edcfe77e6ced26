/*
 * The limit is shared by the whole process while each set holds its own count, so setMaxItems()
 * must run before importFromSettings(): a limit of 0 reduces any stored count to 0.
 */
#include "accounts/UndoLastMoveSet.h"

#include "foundation/settings/SettingsKeys.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>

namespace fennick::accounts {

using foundation::Settings;
using foundation::SettingsKeys;

namespace {

struct UndoLimit {
    std::uint32_t maxItems = 0;
};

} // namespace

std::uint32_t UndoLastMoveSet::maxItems() {
    return processWide<UndoLimit>().maxItems;
}

void UndoLastMoveSet::setMaxItems(std::uint32_t maxItems) {
    processWide<UndoLimit>().maxItems = maxItems;
}

void UndoLastMoveSet::removeItem() {
    // The count is unsigned and would wrap around below 0.
    if (numItems_ > 0)
        --numItems_;
}

void UndoLastMoveSet::exportToSettings() const {
    Settings::set(SettingsKeys::NUM_UNDO_LAST_MOVE, numItems_);
    Settings::storeToDevice();
}

void UndoLastMoveSet::importFromSettings() {
    // With a limit of 5, a stored 8 becomes 5 and a stored 3 stays.
    numItems_ = std::min(maxItems(), Settings::get(SettingsKeys::NUM_UNDO_LAST_MOVE));
}

} // namespace fennick::accounts
