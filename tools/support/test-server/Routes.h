#pragma once

// The server's routes, in groups of one file each.

#include "test-server/Database.h"

#include <array>

namespace fennick::test_server {

inline constexpr std::array TALLY_KEYS{"total_score", "high_score", "total_games", "won_games"};
inline constexpr std::array STREAK_KEYS{"current_streak_of_luck", "longest_streak_of_luck",
                                        "current_streak_of_bad_luck", "longest_streak_of_bad_luck"};

/// Serves one request and returns the text of the reply.
using Route = QString (*)(Database&, const Form&);
/// By path.
using Routes = std::map<QString, Route>;

Routes accountRoutes();
Routes sessionRoutes();
Routes relayRoutes();

} // namespace fennick::test_server
