// The card sounds, synthesised from filtered noise and encoded as MP3.
#pragma once

namespace fennick::artwork {

/// Writes the four files of snd/.
void makeSounds();

} // namespace fennick::artwork
