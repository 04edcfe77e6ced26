#pragma once

// The base of the decoders, each of which reads one reply for the records that its routes fill. A handler reads first
// and changes nothing; it returns what the reply does to the records, which runs only if the reply was sound.

#include "server/ResponseReader.h"

#include <functional>

namespace fennick::server {

enum class Outcome {
    /// No reply to decode; worth another attempt.
    REQUEST_ABORT,
    /// The reply was decoded. That need not mean that the server agreed.
    RESPONSE_COMPLETE,
    /// The decoder refused the reply.
    RESPONSE_ERROR,
    /// A reply came, but no whole one: it shows that the request arrived, and tells nothing else.
    RESPONSE_DAMAGED,
};

/// What a sound reply does to the records, and how it ends the attempt.
using Commit = std::function<Outcome()>;

inline Outcome outcomeOf(bool accepted) {
    return accepted ? Outcome::RESPONSE_COMPLETE : Outcome::RESPONSE_ERROR;
}

/// A commit that changes nothing.
inline Commit ending(Outcome outcome) {
    return [outcome] { return outcome; };
}

class ResponseBase {
public:
    explicit ResponseBase(ResponseReader& reader) : reader_(reader) {}

    [[nodiscard]] const ResponseReader& reader() const { return reader_; }

protected:
    ResponseReader& reader_;
};

} // namespace fennick::server
