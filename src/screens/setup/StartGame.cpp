/*
 * Builds the blocks of the start screen once and refills those of the options and levels on each
 * resize. The switch in the block of the saved game decides what the play button does: off, it
 * continues that game by its own options; on, it books the game as given up and then starts a new
 * one. Without a switch, a new game starts straight away. Whatever changes the switch has to
 * refresh both the button and the options shown.
 */
#include "screens/setup/StartGame.h"

#include "display/controls/ToggleSwitch.h"
#include "display/elements/Label.h"
#include "display/navigation/ViewNavigator.h"
#include "foundation/DateTime.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "game/log/GameLogging.h"
#include "screens/results/OfflineBooking.h"
#include "screens/setup/AdminGameOptions.h"
#include "screens/setup/GameOptionsComponent.h"
#include "screens/setup/GameOptionsGroup.h"
#include "screens/setup/LevelOfDifficultyControl.h"
#include "screens/setup/SetupBlock.h"
#include "table/controllers/GameMode.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Texts.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;
using game::GameLogging;
using game::GameOptions;
using table::GameMode;
using toolkit::addText;

namespace {

// In dp
constexpr double MARGIN = 16;
constexpr double GAP = 12;
constexpr double SMALL_GAP = 4;
constexpr double CRAMPED_GAP = 6;
constexpr double LOW_SCREEN_WHEN_WIDE = 480;
constexpr double LOW_SCREEN_WHEN_NARROW = 700;
constexpr double PLAY_BUTTON_HEIGHT = 48;

/// In the blocks of the options and the levels, what follows the caption.
constexpr int BODY_INDEX = 1;

// Appending puts the new body back at BODY_INDEX only as long as the block holds nothing but its
// caption and one body.
void replaceBody(Group& block, const ElementPtr& body) {
    block.removeElement(block.elementAt(BODY_INDEX));
    block.addElement(body);
}

} // namespace

StartGame::StartGame() : Screen({.title = textId("Start game"), .hasAdBanner = true, .shadedBackground = true}) {}

void StartGame::createContent() {
    // Read first, because it decides which blocks are made.
    versusHuman_ = dataOr(false);
    limitContentWidth();
    content().setVerticalAlign(VerticalAlign::MIDDLE);

    createOptionsBlock();
    if (!versusHuman_)
        createLevelBlock();
    footer_ = content().add<Group>();
    footer_->setFullWidth();
    if (!versusHuman_ && GameLogging::hasLogEntries())
        createSavedGameBlock();
    // Comes last, as it calls showWhatPlayStarts, which needs the change button and asks the
    // switch of the saved game.
    createPlayButton();
}

void StartGame::createOptionsBlock() {
    optionsBlock_ = content().add<SetupBlock>();
    changeButton_ = optionsBlock_->addCaptionWithChangeButton(GameOptionsComponent::caption(true));
    changeButton_->onClick(this, [this] { navigator()->pushView<AdminGameOptions>(false); });
}

void StartGame::createLevelBlock() {
    levelBlock_ = content().add<SetupBlock>();
    levelBlock_->addCaption(translate("Level of difficulty"));
}

void StartGame::createSavedGameBlock() {
    // Done before anything reads the log's gameOptions: showOfflineGameOptions shows them for a
    // game to be continued, and the booking takes the number of players from them.
    GameLogging::instance().determineGameOptions();

    const auto block = footer_->add<SetupBlock>();
    // Replaces the column from SetupBlock's constructor by a row, but keeps its padding.
    block->setRowLayout({.gap = dp(GAP), .padding = block->padding(), .verticalAlign = VerticalAlign::MIDDLE});
    const auto texts = block->addColumn({.gap = dp(SMALL_GAP)});
    texts->setFullWidth();
    const QString date = foundation::DateTime::formattedShortDateTime(GameLogging::modificationDate());
    addText(*texts, translate("Game saved on") + ' ' + date, "sTextNormal", BaseColors::GREY);
    giveUpLabel_ = addText(*texts, translate("Give up this game and start a new one"), "sTextMedium");

    // Whoever comes back from editing the options means to play by them.
    giveUpAndStartNewGame_ = block->add<ToggleSwitch>(returnedObjectAs<AdminGameOptions::LeftByTopBar>() != nullptr);
    giveUpAndStartNewGame_->addEventListener(ControlEvent::CHANGE, this, [this] {
        showWhatPlayStarts();
        showOfflineGameOptions();
    });
}

void StartGame::createPlayButton() {
    playButton_ = footer_->add<toolkit::PlayNowButton>();
    playButton_->setHeight(dp(PLAY_BUTTON_HEIGHT));
    playButton_->onClick(this, &StartGame::onPlayClick);
    showWhatPlayStarts();
}

void StartGame::onResize() {
    const double gap = dp(cramped() ? CRAMPED_GAP : GAP);
    content().setGap(gap);
    content().setPadding(Padding::symmetric(dp(MARGIN), gap));

    if (wide())
        footer_->setRowLayout(
            {.gap = dp(GAP), .horizontalAlign = HorizontalAlign::CENTER, .verticalAlign = VerticalAlign::MIDDLE});
    else
        footer_->setColumnLayout({.gap = gap, .horizontalAlign = HorizontalAlign::CENTER});

    // The blocks have only their captions after createContent. Their bodies are made here, since
    // the form of both depends on wide(), and made anew each time.
    showOfflineGameOptions();
    if (levelBlock_)
        showLevels();
}

// Not the opposite of continueGame(): without a saved game both are false, which means a plain new
// game.
bool StartGame::givingUp() const {
    return giveUpAndStartNewGame_ && giveUpAndStartNewGame_->selected();
}

bool StartGame::continueGame() const {
    return giveUpAndStartNewGame_ && !giveUpAndStartNewGame_->selected();
}

bool StartGame::wide() const {
    return GameOptionsGroup::suitsOneRow(contentWidth());
}

// In the narrow form only a saved game makes the screen cramped, as its block lengthens the
// column. At 650 dp high, a narrow screen is cramped with that block and not without it; a wide
// one is cramped only below 480 dp.
bool StartGame::cramped() const {
    if (wide())
        return height() < dp(LOW_SCREEN_WHEN_WIDE);
    return giveUpAndStartNewGame_ && height() < dp(LOW_SCREEN_WHEN_NARROW);
}

void StartGame::showOfflineGameOptions() {
    // A copy, so that reading the settings into it leaves the saved game's options intact for when
    // the switch is turned back.
    GameOptions options = GameLogging::instance().gameOptions;
    if (!continueGame())
        options.determineFromSettings();
    replaceBody(*optionsBlock_, GameOptionsGroup::newInstanceDependingOnAspectRatio(wide(), options));
}

void StartGame::showLevels() {
    using Form = LevelOfDifficultyControl::Form;
    const auto levels = make<LevelOfDifficultyControl>(wide() ? Form::ROW : Form::COLUMN);
    // Each pick is stored at once, as this screen has no button for saving.
    levels->taskChange = {this, &LevelOfDifficultyControl::store};
    if (cramped() && !wide())
        levels->setGap(dp(CRAMPED_GAP));
    replaceBody(*levelBlock_, levels);

    ListLayout layout = levelBlock_->listLayout();
    layout.verticalAlign = VerticalAlign::MIDDLE;
    // With one pixel per dp, SetupBlock's padding and gap, and a content width of 800, the room is
    // 800 - 32 - 12 - 12 - 8 = 736. A caption of 200 and levels of 500 then fit side by side;
    // levels of 540 go below the caption.
    const double room = contentWidth() - 2 * dp(MARGIN) - layout.padding.left - layout.padding.right - layout.gap;
    const double captionWidth = levelBlock_->elementAt(0)->naturalSize().width();
    const bool besideCaption = wide() && captionWidth + levels->naturalSize().width() <= room;
    toolkit::setRowOrColumnLayout(*levelBlock_, besideCaption, layout);
}

void StartGame::showWhatPlayStarts() {
    // A saved game goes on by its own options, so editing the settings would not affect it.
    changeButton_->setEnabled(!continueGame());
    playButton_->label()->setText(continueGame() ? translate("Continue") : translate("Play now"));
    if (giveUpLabel_)
        giveUpLabel_->setColor(givingUp() ? BaseColors::RED : BaseColors::BLACK);
}

void StartGame::onPlayClick() {
    // Everything is locked before the booking starts. A second click could otherwise book again,
    // and playTheGame asks the switch once more afterwards, so it must not move in between.
    changeButton_->setEnabled(false);
    playButton_->setEnabled(false);
    if (giveUpAndStartNewGame_)
        giveUpAndStartNewGame_->setEnabled(false);

    if (givingUp())
        saveScoreAfterGivingUpAndPlayGame();
    else
        playTheGame();
}

void StartGame::saveScoreAfterGivingUpAndPlayGame() {
    // A game given up is lost. Emptied at once: left in the file until the next game's first save, it could be
    // continued or booked again.
    GameLogging& savedGame = GameLogging::instance();
    // The number of players is evaluated before bookAndEmpty runs, so it is still that of the game
    // given up.
    const auto booking =
        OfflineBooking::start(savedGame.bookAndEmpty({.numPlayers = savedGame.gameOptions.numPlayers}));
    // The new game waits for this, so that leaving the screen does not overtake the booking.
    booking->whenSettled({this, &StartGame::playTheGame});
}

void StartGame::playTheGame() {
    if (versusHuman_)
        return GameMode::navigateToGame(GameMode::START_GAME_VS_HUMAN);
    // After giving up, the switch is still on, so this is false and a new game follows.
    if (continueGame())
        return GameMode::navigateToGame(GameMode::CONTINUE_GAME_VS_NON_HUMAN);

    // Overwrites the options in the log, so it must not be reached when a saved game is continued.
    GameLogging::instance().gameOptions.determineFromSettings();
    GameMode::navigateToGame(GameMode::START_GAME_VS_NON_HUMAN);
}

} // namespace fennick::screens
