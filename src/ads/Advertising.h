#pragma once

// The advertising of Fennick's free edition: its two house adverts, and the icons of its "More from" rows.

namespace fennick::ads {

/// Until this has run, the placements skip every ad.
void startFennickAdvertising();

} // namespace fennick::ads
