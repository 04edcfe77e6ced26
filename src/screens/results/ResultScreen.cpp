/*
 * Builds the frame of a result screen and moves its single button between headline and footer.
 * createContent() makes all parts before it calls createResult(). Changes of size, of the busy
 * state or of the offer lead to arrange(), which derives the button's place from the current state
 * and can therefore run any number of times.
 */
#include "screens/results/ResultScreen.h"

#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"

namespace fennick::screens {

using namespace display;
using toolkit::AdaptiveGroup;
using toolkit::Box;
using toolkit::BoxRow;
using toolkit::Page;

namespace {

// In dp
constexpr double BUTTON_MIN_WIDTH = 170;
constexpr double BUTTON_MAX_WIDTH = 528;
constexpr double BUTTON_MIN_HEIGHT = 44;
constexpr double FOOTER_SIDE_PADDING = 16;

} // namespace

ResultScreen::ResultScreen() : ResultScreen(textId("Game over"), false) {}

ResultScreen::ResultScreen(const QString& title, bool hasAdBanner)
    : Screen({.title = title, .hasAdBanner = hasAdBanner, .shadedBackground = true}) {}

void ResultScreen::createContent() {
    page_ = Page::addTo(content());
    headline_ = page_->add<BoxRow>();

    footer_ = viewContainer().addRow({.padding = Padding::symmetric(dp(FOOTER_SIDE_PADDING), Box::spacing()),
                                      .horizontalAlign = HorizontalAlign::CENTER});
    footer_->setFullWidth();

    playAgainButton_ = make<toolkit::PlayAgainButton>();
    playAgainButton_->setMinWidth(dp(BUTTON_MIN_WIDTH));
    playAgainButton_->setMaxWidth(dp(BUTTON_MAX_WIDTH));
    playAgainButton_->setMinHeight(dp(BUTTON_MIN_HEIGHT));
    playAgainButton_->background()->setRadius(toolkit::Border::defaultRadius());
    playAgainButton_->onClick(this, [this] {
        // Disabled before the call, so that a second click cannot start another game.
        playAgainButton_->setEnabled(false);
        playAgain();
    });

    // Comes last, because the subclass fills the headline and the page, and may show the busy
    // indicator at once.
    createResult();
}

void ResultScreen::showBusyIndicator() {
    // The base class goes first, as arrange() reads busy().
    Screen::showBusyIndicator();
    arrange();
}

void ResultScreen::hideBusyIndicator() {
    Screen::hideBusyIndicator();
    arrange();
}

void ResultScreen::removePlayAgainButton() {
    offersPlayAgain_ = false;
    arrange();
}

void ResultScreen::arrange() {
    // Without a stage there is no width to judge; onAddedToStage() catches up on it.
    if (!stage())
        return;
    const bool wide = AdaptiveGroup::wide(stage());
    content().setVerticalAlign(wide ? VerticalAlign::MIDDLE : VerticalAlign::TOP);
    const bool offered = offersPlayAgain_ && !busy();
    // An empty footer must not take up space, so it counts only while it holds the button.
    footer_->setIncludeInLayout(offered && !wide);

    if (!offered) {
        // The member still owns the button, which can thus come back later.
        playAgainButton_->removeFromParent();
    } else if (wide && !headline_->contains(playAgainButton_.get())) {
        headline_->addBox(playAgainButton_, BoxRow::Width::NATURAL);
    } else if (!wide && !footer_->contains(playAgainButton_.get())) {
        footer_->addElement(playAgainButton_)->setFullSize();
    }
}

void ResultScreen::onBackKeyPressed(const Event& event) {
    // Keeps the default handling of the key from running besides leave().
    event.preventDefault();
    leave();
}

void ResultScreen::leave() {
    navigator()->popToFirstView();
}

} // namespace fennick::screens
