#pragma once

// A score's figures as they travel to the server, in one line of text: how the device keeps an upload in its settings.

#include "accounts/Score.h"

#include <optional>

namespace fennick::accounts {

QString textOf(const Score& score);
/// Whether an upload of each would leave the same figures on the server: the counters and the month that it carries,
/// compared as values. What it does not carry, such as the points of the game booked last, does not count.
bool sameFigures(const Score& one, const Score& other);
/// Nothing for a text that textOf() has not made of a score of this type.
std::optional<Score> scoreOf(const QString& text, ScoreType type);

} // namespace fennick::accounts
