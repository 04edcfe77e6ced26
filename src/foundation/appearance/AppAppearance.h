#pragma once

// Which of the maker's card games this build is, and what follows from that: its ids towards the game server, its
// theme colours, its cover and its icon. A picture is named by its path in the install directory.

#include <QString>

namespace fennick::foundation {

struct AppAppearance {
    static constexpr unsigned QUILLO_ID = 1;
    static constexpr unsigned FENNICK_ID = 2;
    static constexpr unsigned CORVELL_ID = 3;
    static constexpr unsigned DUNMERE_ID = 4;

    static constexpr const char* COVER_QUILLO = "assets/img/covers/quillo.png";
    static constexpr const char* COVER_QUILLO_PE = "assets/img/covers/quillo_pe.png";
    static constexpr const char* COVER_FENNICK = "assets/img/covers/fennick.png";
    static constexpr const char* COVER_FENNICK_PE = "assets/img/covers/fennick_pe.png";
    static constexpr const char* COVER_CORVELL = "assets/img/covers/corvell.png";
    static constexpr const char* COVER_CORVELL_PE = "assets/img/covers/corvell_pe.png";
    static constexpr const char* COVER_DUNMERE = "assets/img/covers/dunmere.png";
    static constexpr const char* COVER_DUNMERE_PE = "assets/img/covers/dunmere_pe.png";

    static constexpr const char* ICON_QUILLO = "assets/img/icons/quillo.png";
    static constexpr const char* ICON_QUILLO_PE = "assets/img/icons/quillo_pe.png";
    static constexpr const char* ICON_FENNICK = "assets/img/icons/fennick.png";
    static constexpr const char* ICON_FENNICK_PE = "assets/img/icons/fennick_pe.png";
    static constexpr const char* ICON_CORVELL = "assets/img/icons/corvell.png";
    static constexpr const char* ICON_CORVELL_PE = "assets/img/icons/corvell_pe.png";
    static constexpr const char* ICON_DUNMERE = "assets/img/icons/dunmere.png";
    static constexpr const char* ICON_DUNMERE_PE = "assets/img/icons/dunmere_pe.png";

    static unsigned appId();
    /// An id that names no product leaves the online id, and later the colours and pictures, as they are.
    static void setAppId(unsigned id);
    /// The id under which the game server keeps sessions and the scores of online games.
    static unsigned onlineId();
    /// The id under which it keeps the scores of offline games.
    static unsigned offlineId();

    static bool premiumEdition();
    static void setPremiumEdition(bool premium);

    /// Sets the theme colours of BaseColors and the form inputs' border colours.
    static void determineColors();
    /// Depends on the product and the edition.
    static void determineCoverAndIcon();
    static QString coverPicture();
    static QString appIcon();

    static QString backgroundLandscape();
    static void setBackgroundLandscape(const QString& picture);
    static QString backgroundPortrait();
    static void setBackgroundPortrait(const QString& picture);
    static bool hasBackgroundPicture();
};

} // namespace fennick::foundation
