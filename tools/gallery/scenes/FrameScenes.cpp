// The screen frame, its pop-ups, and the shapes and fills of the toolkit.

#include "foundation/localization/Localization.h"
#include "foundation/settings/SaveFailures.h"
#include "gallery/Scene.h"
#include "toolkit/animations/BusyIndicatorGroup.h"
#include "toolkit/animations/FlashingAnimation.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/frame/TabBar.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/placements/BannerAdHandler.h"
#include "toolkit/popups/SaveFailureWarning.h"
#include "toolkit/popups/ServerConnectionProblem.h"
#include "toolkit/shapes/BackgroundFill.h"
#include "toolkit/shapes/RoundShapes.h"

namespace fennick::gallery {
namespace {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

/// Keeps the banner's room without showing an ad.
struct EmptyBanner : BannerAdHandler {
    // Shows a sample screen with its top bar, tabs and content, and then what can lie over it: a
    // busy indicator, a warning or a connection problem. The frame scenes get their screen from
    // one helper, which installs this banner handler before the screen is pushed, so that the room
    // for an ad is kept. The last scene needs no screen and lays out the toolkit's shapes and
    // fills on a plain page.
    [[nodiscard]] bool ignoreAds() const override { return false; }
};

class SampleScreen : public Screen {
public:
    SampleScreen() : Screen({.title = textId("My settings"), .hasAdBanner = true, .shadedBackground = true}) {}

protected:
    // Fills two places: the top bar gets tabs with text and symbol, the content area gets bars and
    // a second set of tabs that show symbols only.
    void createContent() override {
        const auto barTabs = make<TabBar>(BaseColors::paleColor(), BaseColors::WHITE, true);
        barTabs->addItem(translate("Offline game"), Symbols::ROBOT, Symbols::SCALE_FACTOR_XXS);
        barTabs->addItem(translate("Online game"), Symbols::ONLINE, Symbols::SCALE_FACTOR_XXS);
        barTabs->setLookOfItems(topBar().backgroundColor(), "sTextTopBar");
        // Reaches the tabs through the bar's list, so it has to run after the items were added.
        for (const auto& tab : barTabs->items())
            tab->button().contentGroup()->setGap(dp(8));
        topBar().addTabBar(barTabs);

        content().add<HContentBar>(translate("Level of difficulty"), translate("Moderate"));
        content().add<HContentBar>(translate("Personalization"));

        const auto tabs = content().add<VContent>()->add<TabBar>(BaseColors::GREY, BaseColors::lightColor());
        // The empty text leaves nothing but the symbol to show, and each item is switched to that
        // form as soon as it is added.
        for (const Symbol symbol : {Symbols::OVERALL, Symbols::PLAYERS_2, Symbols::PLAYERS_3, Symbols::PLAYERS_4})
            tabs->addItem({}, symbol, Symbols::SCALE_FACTOR_S).showOnlyTheSymbol();
    }
};

// Returns a reference, not a shared pointer, and the local navigator pointer ends with this
// function. The screen therefore lives only as long as the studio keeps the navigator it shows.
// The studio has to settle after the push, because the active view is dereferenced without a check
// for null.
Screen& showScreen(Studio& studio) {
    BannerAdHandler::setInstance(make<EmptyBanner>());
    const auto navigator = studio.show<ViewNavigator>();
    navigator->pushView<SampleScreen>();
    studio.settle();
    return *navigator->activeViewAs<Screen>();
}

// An empty cell for the caller to fill. Full width makes the cells of a row share its space, while
// the height of 48 dp is a default that the caller may replace, as the dark panel does.
std::shared_ptr<Group> addSwatch(Group& row) {
    auto swatch = row.add<Group>();
    swatch->setFullWidth();
    swatch->setHeight(dp(48));
    return swatch;
}

void addRoundShapes(Group& row) {
    const double radius = dp(24);
    row.add<Circle>(radius, BaseColors::RED)->draw(radius, radius);
    row.add<CircleWithColorGradient>(radius)->draw(radius, radius);
    row.add<Sector>(radius, BaseColors::BLUE)->draw(radius, radius, 0.3);
    const auto sector = row.add<SectorWithColorGradient>(radius);
    // Colours and filling type are plain fields, so they are set before draw, which then works
    // with them.
    sector->colors = {BaseColors::YELLOW, BaseColors::RED};
    sector->fillingType = ColorGradient::FillingType::LINEAR;
    sector->draw(radius, radius, 0.8);

    const auto flashing = row.add<Circle>(radius, BaseColors::primaryColor());
    flashing->draw(radius, radius);
    // No pointer to the animation is kept here, so it must be held elsewhere while it plays. It
    // runs on while the scene adds its other elements.
    make<FlashingAnimation>(flashing, Glow{.color = BaseColors::TURQUOISE, .strength = 4})->play();
}

void addFills(Group& page) {
    const Rgb green = BaseColors::lightColor();
    // Two rows of five fills. homeScreen is the one whose result has to be dereferenced to get at
    // the fill, so it must not be empty for these arguments.
    const std::vector<std::vector<Fill>> rows{
        {BackgroundFill::twoColored(green, BaseColors::YELLOW, true), BackgroundFill::defaultView(false),
         BackgroundFill::twoColoredGradient(green, BaseColors::YELLOW, false),
         *BackgroundFill::homeScreen(0.3, 0.1, false),
         BackgroundFill::gamblingTable({green, BaseColors::primaryColor(), BaseColors::darkColor()}, false)},
        {BackgroundFill::adPremiumEdition(green, false), BackgroundFill::adFreeAndPremiumEdition(green, false),
         BackgroundFill::authenticationButton(green), BackgroundFill::bottomMenuBarButton(green),
         BackgroundFill::playButton(green, false)}};
    for (const auto& fills : rows) {
        const auto row = page.addRow();
        row->setFullWidth();
        for (const Fill& fill : fills)
            addSwatch(*row)->add<Rect>(fill)->setFullSize();
    }
}

const Scene frame("frame", [](Studio& studio) {
    Screen& screen = showScreen(studio);
    studio.shoot("frame");

    // The press is held while the picture is taken. The release then happens at the centre of the
    // screen instead of on the button, so that the press does not end as a tap that would leave
    // the screen.
    studio.press(Studio::centerOf(screen.topBar().button()));
    studio.shoot("frame-back-pressed");
    studio.release(Studio::centerOf(screen));

    screen.showBusyIndicator();
    // Lets the indicator appear and turn a little, so that the picture shows it in motion.
    studio.wait(400ms);
    studio.shoot("frame-busy");
});

const Scene cutOut("frame-cut-out", [](Studio& studio) {
    // The notch goes where a turned device would have it: at the left edge of a wide stage, at the
    // top of a tall one. It is set before the screen is shown, so the first layout already makes
    // room for it.
    const bool wide = studio.stage().width() > studio.stage().height();
    studio.setNotch(wide ? Qt::LeftEdge : Qt::TopEdge, static_cast<int>(dp(32)));
    showScreen(studio);
});

const Scene warning("warning", [](Studio& studio) {
    showScreen(studio).showWarning(
        translate("An error occurred while restoring the saved game! The game can therefore not be continued."));
    studio.wait(1s);
});

// Told through the same mechanism as a write that fails on the device.
const Scene saveFailed("warning-save-failed", [](Studio& studio) {
    showScreen(studio);
    // The warning is installed once a screen is there to carry it and before the failure is noted,
    // so that it can react to the note. The false passed below marks the save as failed.
    toolkit::SaveFailureWarning::install();
    foundation::SaveFailures::note(foundation::SavedFile::GAME, false);
    studio.wait(1s);
});

const Scene connectionProblem("connection-problem", [](Studio& studio) {
    showScreen(studio).openPopup(make<ServerConnectionProblem>());
    studio.wait(1s);
});

const Scene shapes("shapes", [](Studio& studio) {
    const auto page = studio.addPage();
    addRoundShapes(*page->addRow({.gap = dp(16)}));
    page->add<SolidLine>();
    addFills(*page);

    const auto panels = page->addRow();
    panels->setFullWidth();
    addSwatch(*panels)->add<Border>();
    addSwatch(*panels)->add<AuthenticationBackground>();
    const auto dark = addSwatch(*panels);
    dark->setHeight(dp(100));
    // Added before the busy indicator, so that the indicator lies on top of the dark ground.
    dark->add<Rect>(SolidColor{BaseColors::darkColor()})->setFullSize();
    BusyIndicatorGroup::addTo(*dark, true);
    studio.wait(400ms);
});

} // namespace
} // namespace fennick::gallery
