/*
 * Looks up the chosen app in a fixed product table and derives its server id, theme colors, cover
 * and icon from that row. The choice and the results live in one process-wide state. setAppId()
 * must run before determineColors() and determineCoverAndIcon(), and setPremiumEdition() before
 * the latter, because neither is repeated when the choice changes. Background pictures are stored
 * independently of the product.
 */
#include "foundation/appearance/AppAppearance.h"

#include "foundation/appearance/BaseColors.h"
#include "platform/core/ProcessWide.h"

#include <algorithm>
#include <array>

namespace fennick::foundation {

namespace {

// Spreads the offline ids apart from the small online ids: online id 2 gives 20000.
constexpr unsigned OFFLINE_ID_FACTOR = 10000;

// The pictures of one edition, free or premium, of a product.
struct Edition {
    const char* cover;
    const char* icon;
};

// One row of the table, found by appId. onlineId need not be unique, so it cannot be used to find
// the row.
struct Product {
    unsigned appId;
    unsigned onlineId;
    std::array<Rgb, 4> colors; // primary, dark, light, pale
    Edition free;
    Edition premium;
};

using App = AppAppearance;
using Colors = BaseColors;

// Quillo and Corvell are one game to the server.
constexpr std::array<Product, 4> PRODUCTS{{
    {App::QUILLO_ID,
     1,
     {Colors::QUILLO_PRIMARY, Colors::QUILLO_DARK, Colors::QUILLO_LIGHT, Colors::QUILLO_PALE},
     {App::COVER_QUILLO, App::ICON_QUILLO},
     {App::COVER_QUILLO_PE, App::ICON_QUILLO_PE}},
    {App::FENNICK_ID,
     2,
     {Colors::FENNICK_PRIMARY, Colors::FENNICK_DARK, Colors::FENNICK_LIGHT, Colors::FENNICK_PALE},
     {App::COVER_FENNICK, App::ICON_FENNICK},
     {App::COVER_FENNICK_PE, App::ICON_FENNICK_PE}},
    {App::CORVELL_ID,
     1,
     {Colors::CORVELL_PRIMARY, Colors::CORVELL_DARK, Colors::CORVELL_LIGHT, Colors::CORVELL_PALE},
     {App::COVER_CORVELL, App::ICON_CORVELL},
     {App::COVER_CORVELL_PE, App::ICON_CORVELL_PE}},
    {App::DUNMERE_ID,
     4,
     {Colors::DUNMERE_PRIMARY, Colors::DUNMERE_DARK, Colors::DUNMERE_LIGHT, Colors::DUNMERE_PALE},
     {App::COVER_DUNMERE, App::ICON_DUNMERE},
     {App::COVER_DUNMERE_PE, App::ICON_DUNMERE_PE}},
}};

// Until setAppId() finds a product, onlineId is 0 and offlineId() therefore 0 as well. Cover and
// icon stay empty until determineCoverAndIcon() has run for a known product.
struct AppearanceState {
    unsigned appId = 0;
    unsigned onlineId = 0;
    bool premiumEdition = false;
    QString coverPicture;
    QString appIcon;
    QString backgroundLandscape;
    QString backgroundPortrait;
};

AppearanceState& state() {
    return processWide<AppearanceState>();
}

// Null when the app id is not in the table, so callers must test the result. A found pointer stays
// valid, since the table is constant and lives as long as the program.
const Product* currentProduct() {
    const auto found = std::ranges::find(PRODUCTS, state().appId, &Product::appId);
    return found == PRODUCTS.end() ? nullptr : &*found;
}

} // namespace

unsigned AppAppearance::appId() {
    return state().appId;
}

void AppAppearance::setAppId(unsigned id) {
    // The id is stored first because currentProduct() reads it from the state. An unknown id is
    // stored too, but onlineId then keeps its previous value.
    state().appId = id;
    if (const Product* product = currentProduct())
        state().onlineId = product->onlineId;
}

unsigned AppAppearance::onlineId() {
    return state().onlineId;
}

unsigned AppAppearance::offlineId() {
    // Apps that share an online id share this one too: Quillo and Corvell both get 10000.
    return onlineId() * OFFLINE_ID_FACTOR;
}

bool AppAppearance::premiumEdition() {
    return state().premiumEdition;
}

void AppAppearance::setPremiumEdition(bool premium) {
    state().premiumEdition = premium;
}

void AppAppearance::determineColors() {
    // Runs for an unknown app as well, which then gets no theme colors from here.
    BaseColors::initialize();
    if (const Product* product = currentProduct()) {
        // The names follow the order of Product::colors; a row with its colors in another order
        // would mix up the theme.
        const auto [primary, dark, light, pale] = product->colors;
        BaseColors::setThemeColors(primary, dark, light, pale);
    }
}

void AppAppearance::determineCoverAndIcon() {
    if (const Product* product = currentProduct()) {
        // The edition is read at this moment, so a later setPremiumEdition() shows only after
        // another call. For an unknown app the earlier pictures stay.
        const Edition& edition = premiumEdition() ? product->premium : product->free;
        state().coverPicture = edition.cover;
        state().appIcon = edition.icon;
    }
}

QString AppAppearance::coverPicture() {
    return state().coverPicture;
}

QString AppAppearance::appIcon() {
    return state().appIcon;
}

QString AppAppearance::backgroundLandscape() {
    return state().backgroundLandscape;
}

void AppAppearance::setBackgroundLandscape(const QString& picture) {
    state().backgroundLandscape = picture;
}

QString AppAppearance::backgroundPortrait() {
    return state().backgroundPortrait;
}

void AppAppearance::setBackgroundPortrait(const QString& picture) {
    state().backgroundPortrait = picture;
}

bool AppAppearance::hasBackgroundPicture() {
    // One orientation alone does not count, so a caller that gets true has a picture for both.
    return !backgroundLandscape().isEmpty() && !backgroundPortrait().isEmpty();
}

} // namespace fennick::foundation
