#pragma once

// The base of the decoders, each of which reads one reply into the records that its routes fill.

#include "server/ResponseReader.h"

namespace fennick::server {

class ResponseBase {
public:
    explicit ResponseBase(const QString& reply) : reader_(reply) {}

    [[nodiscard]] const ResponseReader& reader() const { return reader_; }

protected:
    ResponseReader reader_;
};

} // namespace fennick::server
