#pragma once

// The server's routes, in groups of one file each.

#include "test-server/Database.h"

namespace fennick::test_server {

/// Serves one request and returns the text of the reply.
using Route = QString (*)(Database&, const Form&);
/// By path.
using Routes = std::map<QString, Route>;

Routes accountRoutes();

} // namespace fennick::test_server
