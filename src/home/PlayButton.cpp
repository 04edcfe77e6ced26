/*
 * Builds a play button from a pictogram, a level badge below it and a label at the foot. The level
 * follows from points(), and updateLevel() turns it into both the badge and the ground colour. The
 * owner calls resize() for the geometry and updateLevel() whenever the account or its score may
 * have changed.
 */
#include "home/PlayButton.h"

#include "accounts/Authentication.h"
#include "accounts/Level.h"
#include "accounts/PendingOfflineScore.h"
#include "display/elements/Image.h"
#include "foundation/appearance/Dimensions.h"
#include "screens/stats/progress/LevelColor.h"
#include "screens/stats/progress/LevelRing.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::home {

using namespace display;
using namespace toolkit;
using accounts::Authentication;
using accounts::Score;
using screens::LevelColor;

namespace {

// In dp
constexpr double LABEL_HEIGHT = 28;
constexpr double SIDE_MARGIN = 13.5;
constexpr double BADGE_SIZE = 32;
/// Above the pictogram, between it and the badge, and below the badge.
constexpr double GAP = 6;

constexpr double BADGE_ALPHA = 0.9;
constexpr double BACKGROUND_ALPHA = 0.8;
/// The share of the pictogram's height that is drawn on.
constexpr double DRAWN_SHARE = 2.0 / 3;

class LargePlayButtonLook : public StartMenuButtonLook {
public:
    using StartMenuButtonLook::StartMenuButtonLook;

protected:
    void initialize() override {
        StartMenuButtonLook::initialize();
        // This comes after the base class has set its own values, so that it isn't overwritten.
        alphaBackground = BACKGROUND_ALPHA;
    }
    [[nodiscard]] std::optional<Fill> gradientOf(Rgb fillColor) const override {
        // The second argument tells the fill whether this is the colour that levels start from.
        return BackgroundFill::playButton(fillColor, fillColor == LevelColor::initialColor());
    }
};

ElementPtr createFace(accounts::ScoreType kindOfGame) {
    const auto face = make<Group>();
    // The pictogram has to stay the first element, because symbolImage() fetches it by index 0.
    face->addElement(Symbols::create(kindOfGame == Score::ONLINE ? Symbols::PLAY_ONLINE : Symbols::PLAY_OFFLINE));
    return face;
}

} // namespace

PlayButton::PlayButton(accounts::ScoreType kindOfGame, const QString& text)
    : StartMenuButton(createFace(kindOfGame), {text, dp(LABEL_HEIGHT), "mTextBold"}, lookClass<LargePlayButtonLook>()),
      kindOfGame_(kindOfGame) {}

void PlayButton::initialize() {
    StartMenuButton::initialize();
    contentGroup()->setGap(0);
    contentGroup()->setPadding({});
    badgeRow_ = symbolGroup()->add<Group>();
    badgeRow_->setConstraints({.bottom = dp(GAP), .horizontalCenter = 0});
    badgeRow_->setAlpha(BADGE_ALPHA);
    // Gives the button a badge and a colour at once, before the menu's first update. The badge row
    // has to exist by then.
    updateLevel();
}

Image* PlayButton::symbolImage() const {
    return symbolGroup()->elementAt<Image>(0).get();
}

void PlayButton::resize(double side) {
    setSize(side, side);
    symbolGroup()->setSize(side, side - dp(LABEL_HEIGHT));
    const double freeHeight = side - dp(LABEL_HEIGHT + BADGE_SIZE + 3 * GAP);
    // The picture may be taller than the free height, because only two thirds of it are drawn on.
    // With a side of 160 dp, 82 are free and 133 fit across, so it becomes 82 / (2/3) = 123 high.
    // Centred on the free height it starts at 6 - 20.5 = -14.5, and its drawn part runs from 6 to
    // 88, just 6 above the badge.
    const double pictogram = std::min(side - 2 * dp(SIDE_MARGIN), freeHeight / DRAWN_SHARE);
    symbolImage()->setSize(pictogram, pictogram);
    symbolImage()->setPosition((side - pictogram) / 2, dp(GAP) + (freeHeight - pictogram) / 2);
}

// Without a signed-on account, the offline button counts the points of the games still waiting on
// the device, and the online button shows the level for 0 points.
std::uint32_t PlayButton::points() const {
    if (Authentication::successfullySignedOn())
        return Authentication::userAccount().score(kindOfGame_).totalPoints();
    return kindOfGame_ == Score::OFFLINE ? accounts::PendingOfflineScore::instance().totalPoints() : 0;
}

void PlayButton::updateLevel() {
    const accounts::Level level(points());
    // The old badge has to go first, or each update would add another one.
    badgeRow_->removeAllElements();
    badgeRow_->addElement(screens::LevelRing::createSmallLevelWithSector(level));
    look()->changeBackgroundColor(LevelColor::rgbColorAt(level.value()));
}

} // namespace fennick::home
