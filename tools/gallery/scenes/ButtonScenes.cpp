// The pictograms, the image buttons in all their looks, the badges and the menu bars.

#include "foundation/localization/Localization.h"
#include "gallery/Scene.h"
#include "toolkit/badges/NotchEmulator.h"
#include "toolkit/bars/GameBarBase.h"
#include "toolkit/buttons/AccountButtons.h"
#include "toolkit/buttons/ActionButtons.h"
#include "toolkit/buttons/ButtonGroup.h"
#include "toolkit/buttons/CloseButton.h"
#include "toolkit/buttons/ShadedButtonLooks.h"

namespace fennick::gallery {

namespace {

using namespace display;
using namespace toolkit;
using foundation::BaseColors;

/// Lays samples out in as many columns as fit the stage.
void addGrid(Studio& studio, const std::vector<ElementPtr>& samples, double cellWidth) {
    const auto page = studio.addPage();
    page->setGap(dp(10));
    // The 24 dp are the page's padding of 16 on both sides, less the 8 at the right of the last
    // cell, which may run into the margin. On a stage 360 dp wide, cells of 46 give 336 / 46,
    // rounded down to 7 columns, and cells of 330 give one.
    const auto columns = static_cast<std::size_t>((studio.stage().width() - dp(24)) / cellWidth);
    std::shared_ptr<Group> row;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // Holds for the first sample too, so the row is there before anything is added to it. With
        // 7 columns, new rows begin at 0, 7, 14 and so on.
        if (i % columns == 0)
            row = page->addRow({.gap = 0, .verticalAlign = VerticalAlign::MIDDLE});
        // Each sample sits in a cell of fixed width, so the columns line up however wide the
        // samples are.
        const auto cell = row->addRow({.verticalAlign = VerticalAlign::MIDDLE});
        cell->setWidth(cellWidth);
        cell->setPaddingRight(dp(8));
        cell->addElement(samples[i]);
    }
    // Brings the layout to rest, so that a scene can go on to work with the finished grid.
    studio.settle();
}

// Adds the elements in the order given and returns the row as a plain element, so that it can
// stand as one sample in a grid.
template <class... Elements>
ElementPtr rowOf(const Elements&... elements) {
    auto row = make<HGroup>(ListLayout{.verticalAlign = VerticalAlign::MIDDLE});
    (row->addElement(elements), ...);
    return row;
}

const Scene pictograms("pictograms", [](Studio& studio) {
    std::vector<ElementPtr> samples;
    // Turns each number below COUNT into a Symbol, so a pictogram added to the enumeration appears
    // here without a change.
    for (int i = 0; i < Symbols::COUNT; ++i) {
        samples.push_back(Symbols::create(static_cast<Symbol>(i)));
        samples.back()->setSize(dp(36), dp(36));
    }
    // These are functions that make a finished pictogram. They keep their own size, whereas those
    // above are set to 36 dp.
    for (const auto readyMade : {Symbols::upVote, Symbols::noVote, Symbols::downVote, Symbols::flashDefault,
                                 Symbols::flashError, Symbols::flashSuccess, Symbols::externalLink, Symbols::phone,
                                 Symbols::leftQuotationMark, Symbols::smallerThan, Symbols::greaterThan,
                                 Symbols::rightQuotationMark, Symbols::logicalAnd, Symbols::logicalOr})
        samples.push_back(readyMade());
    addGrid(studio, samples, dp(46));
});

const Scene largePictograms("pictograms-large", [](Studio& studio) {
    using enum Symbol;
    std::vector<ElementPtr> samples;
    for (const Symbol symbol : {PLAY_OFFLINE, PLAY_ONLINE, PLAY_ON_DEVICE, TROPHY_OFFLINE, TROPHY_ONLINE, RANK_OFFLINE,
                                RANK_ONLINE, WINNER_CROWN, SEQUENCE_ASCENDING, SEQUENCE_DESCENDING}) {
        samples.push_back(Symbols::createAndScale(symbol, 0, BaseColors::primaryColor()));
        // The cells of 150 dp leave room for the 128 of the pictogram and the 8 of padding. A
        // stage 360 dp wide takes two columns.
        samples.back()->setSize(dp(128), dp(128));
    }
    addGrid(studio, samples, dp(150));
});

const Scene buttons("buttons", [](Studio& studio) {
    // Returns the button it has enabled, so that making and enabling fit in one expression.
    const auto enabled = [](const auto& button) {
        button->setEnabled(true);
        return button;
    };
    const auto restore = make<RestoreDefaultsButton>();
    const auto signOff = enabled(make<AuthenticationButton>(dp(200)));
    // Switches the button to its other state, to be compared with the untouched one in the row
    // above.
    signOff->toggle();
    const auto guest = make<UserAccountButton>();
    guest->updateSymbolSource(true);
    const auto user = enabled(make<UserAccountButton>());
    user->showOnlyTheLabel("anna");
    const auto failed = enabled(make<UserAccountButton>());
    failed->updateBackgroundColor(true);
    const auto counting = make<CloseButton>();
    // Shown next to a close button whose counter has not been started.
    counting->startCounter();
    const auto period = make<OverallAndMonthlyButtonGroup>();
    period->create();

    // Each row made by rowOf() counts as one sample, so related states stay side by side in
    // whatever number of columns fits.
    addGrid(studio,
            {restore, rowOf(make<PlayNowButton>(), make<PlayAgainButton>()),
             rowOf(make<SmallChangeButton>(), make<SmallRefillButton>(0), make<SmallRefillButton>(3)),
             rowOf(make<AuthenticationButton>(dp(200)), make<UserAccountButton>(), guest), rowOf(signOff, user, failed),
             rowOf(make<SendMessageButton>(), make<CloseButton>(), counting), period,
             rowOf(make<MultiplicatorCircle>(0, 0), make<MultiplicatorCircle>(3, 0),
                   make<MultiplicatorCircle>(12, dp(16), "sTextBold"))},
            dp(330));
});

// Gives every look the same pictogram, text and width, so that the samples differ by their look
// alone.
std::shared_ptr<BitmapButton> sampleOf(const LookClass& look) {
    auto button =
        make<BitmapButton>(Symbols::createAndScale(Symbols::STATS, Symbols::SCALE_FACTOR_M, BaseColors::WHITE),
                           ButtonOptions{.labelPosition = LabelPosition::TOP, .radius = dp(4), .look = look});
    button->setWidth(dp(96));
    button->label()->setText(translate("Stats"));
    button->label()->setStyleName("sTextButton");
    // A look that brings a background colour keeps it, and the others get this pair.
    if (!button->style(Style::BACKGROUND_COLOR))
        button->setColors(BaseColors::WHITE, BaseColors::BLUE);
    // The cast gives null for the other looks. Only this one has a label to be initialized, which
    // has to wait until the button has its look.
    if (auto* startMenuLook = dynamic_cast<StartMenuButtonLook*>(button->look()))
        startMenuLook->initializeLabel(dp(20), "xsTextCondensed", true);
    return button;
}

/// Each look at rest, pressed and disabled.
const Scene looks("button-looks", [](Studio& studio) {
    std::vector<ElementPtr> rows;
    std::vector<std::shared_ptr<BitmapButton>> pressed;
    for (const LookClass& look :
         {lookClass<InvertedButtonLook>(), lookClass<SimpleDarkenedButtonLook>(),
          lookClass<ShadedAndDarkenedButtonLook>(), lookClass<MenuItemLook>(), lookClass<HomeScreenButtonLook>(),
          lookClass<AuthenticationButtonLook>(), lookClass<SmallPlayButtonLook>(), lookClass<StartMenuButtonLook>(),
          lookClass<BottomMenuBarButtonLook>()}) {
        const auto disabled = sampleOf(look);
        disabled->setEnabled(false);
        // emplace_back() returns the button it has just stored, so the same one goes into the row
        // and into the list to be pressed below.
        rows.push_back(rowOf(sampleOf(look), pressed.emplace_back(sampleOf(look)), disabled));
    }
    addGrid(studio, rows, dp(330));
    // The effect is put on each look directly, since a single pointer could press only one of the
    // buttons. It comes after the grid is laid out, and the stage is settled once more for the
    // picture.
    for (const auto& button : pressed)
        button->look()->showMouseOverEffect();
    studio.settle();
});

const Scene gameBar("game-bar-base", [](Studio& studio) {
    studio.show<Rect>(SolidColor{BaseColors::GREEN})->setFullSize();
    const auto bar = studio.show<GameBarBase>(BaseColors::menuBarColor());
    // The bar shows its items in different states: this one disabled, two with counters of one and
    // two digits, and the last held down.
    bar->add<MenuItem>(Symbols::LEFT_ARROW, bar->alignment(), translate("Back"))->setEnabled(false);
    const auto undo = bar->add<MenuItemWithCounterSticker>(Symbols::UNDO, bar->alignment(), translate("Undo"));
    // The unit is set before the counter is updated to 3.
    undo->counterSticker()->unit = MultiplicatorCircle::multiplicationUnit();
    undo->updateCounterSticker(3);
    bar->add<MenuItemWithCounterSticker>(Symbols::CHAT, bar->alignment(), translate("Chat"))->updateCounterSticker(12);
    const auto mute = bar->add<MenuItem>(Symbols::SOUND_ON, bar->alignment(), translate("Mute off"));
    studio.settle();
    // The stage has settled by now, so the centre is where the item really lies. The pointer is
    // not released, and the picture shows the item pressed.
    studio.press(Studio::centerOf(*mute));
});

// A bar that sits at the right edge when it is vertical and at the bottom when it is horizontal.
class RightOrBottomBar : public MenuBarBase {
public:
    RightOrBottomBar()
        : MenuBarBase({.horizontalContentHeight = dp(50),
                       .verticalContentWidth = dp(50),
                       .backgroundColor = BaseColors::menuBarColor()}) {}

protected:
    void initialize() override {
        MenuBarBase::initialize();
        setLayout(alignmentDependingOnAspectRatio(), BarFixing::RIGHT, BarFixing::BOTTOM);
        // Zero for both sides holds the bar in its corner in either alignment.
        setConstraints({.right = 0, .bottom = 0});
    }
};

const Scene menuBar("menu-bar-at-cut-out", [](Studio& studio) {
    studio.addPage();
    // Asks the same function as the bar does, so the notch and the bar agree on the orientation.
    const bool landscape = MenuBarBase::alignmentDependingOnAspectRatio() == BarAlignment::VERTICAL;
    // Puts the notch at one end of the bar: at the top for the vertical bar on the right, at the
    // left for the horizontal one at the bottom. It is set before the bar is shown.
    studio.setNotch(landscape ? Qt::TopEdge : Qt::LeftEdge, static_cast<int>(dp(33)));
    studio.show<RightOrBottomBar>();
});

const Scene notchEmulator("notch-emulator", [](Studio& studio) {
    studio.addPage();
    // Takes the same 33 dp as the scene above, but hands them to the emulator and sets no notch on
    // the stage.
    NotchEmulator::start(static_cast<int>(dp(33)));
    studio.show<NotchEmulator>();
});

} // namespace

} // namespace fennick::gallery
