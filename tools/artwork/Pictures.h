// The pictures other than the playing cards. Each function writes its files below img/.
#pragma once

namespace fennick::artwork {

/// Covers and icons of the maker's products in both editions, and the splash pictures.
void makeBranding();
void makeOptionPictures();
void makeTitleBadges();
void makeManualPictures();

} // namespace fennick::artwork
