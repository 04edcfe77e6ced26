#include "online/session/SessionFiguresRequest.h"

#include "online/session/SessionConnection.h"

namespace fennick::online {

void SessionFiguresGetRequest::submit() {
    newConnection<SessionConnection>().submitGetSessionFigures(session(), figures_);
}

} // namespace fennick::online
