/*
 * Presses, releases and disturbs bitmap buttons and checks their clicks, layout and looks. Buttons
 * are stacked in one row group, and clicked ones add their letter to a shared string, so its order
 * tells who ran. The pressed button is also shared state, which BitmapButton::mouseDown() gives
 * out: a press sets it, and whatever ends the press has to clear it, or later buttons would stay
 * dead.
 */
#include "toolkit/buttons/BitmapButton.h"

#include "support/gui/StageFixture.h"
#include "toolkit/badges/CounterSticker.h"
#include "toolkit/buttons/ShadedButtonLooks.h"
#include "toolkit/shapes/BackgroundFill.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;

class BitmapButtonTest : public test::StageFixture {
protected:
    /// Not yet created, so that a test can still prepare it.
    std::shared_ptr<BitmapButton> addButton(ButtonOptions options = {}) {
        // Each button gets a group of its own, so a test can disable or remove things through its
        // parent without touching the other buttons.
        auto button = row->addRow()->add<BitmapButton>(Symbols::createAndScale(Symbols::PLUS, Symbols::SCALE_FACTOR_S),
                                                       std::move(options));
        // Whether there is a label depends on the options.
        if (button->label())
            button->label()->setText("Text");
        return button;
    }

    std::shared_ptr<BitmapButton> showButton(char name) {
        auto button = addButton();
        button->setColors(BaseColors::RED, BaseColors::BLUE);
        button->onClick(owner, [this, name] { clicks += name; });
        settle();
        return button;
    }

    // Relies on the colours of showButton(): the fill is BLUE at rest and takes the RED of the
    // content while pressed.
    static bool looksPressed(const BitmapButton& button) {
        return button.background()->solidFill()->color == BaseColors::RED;
    }

    std::shared_ptr<Group> row = stage().addRow();
    std::string clicks;
};

TEST_F(BitmapButtonTest, AClickIsAReleaseOverThePressedButton) {
    const auto a = showButton('a');
    const auto b = showButton('b');

    press(centerOf(*a));
    EXPECT_EQ(BitmapButton::mouseDown(), a.get());
    EXPECT_TRUE(looksPressed(*a));
    release(centerOf(*b));
    EXPECT_EQ(clicks, "");
    EXPECT_FALSE(looksPressed(*a));

    // A press that begins beside the button and ends over it is no click either.
    drag({400, 400}, centerOf(*a));
    EXPECT_EQ(clicks, "");

    tap(b);
    tap(a);
    EXPECT_EQ(clicks, "ba");
    EXPECT_EQ(BitmapButton::mouseDown(), nullptr);
}

TEST_F(BitmapButtonTest, ASecondFingerGetsNeitherEffectNorClick) {
    const auto a = showButton('a');
    const auto b = showButton('b');
    press(centerOf(*a));
    // Sent straight to the button, past the stage, since the stage's own press is still held on
    // the first one.
    b->dispatchEvent(PointerEvent::PRESS);
    EXPECT_FALSE(looksPressed(*b));
    b->dispatchEvent(PointerEvent::CLICK);
    release(centerOf(*a));
    EXPECT_EQ(clicks, "a");
}

TEST_F(BitmapButtonTest, NothingThatBefallsAHeldButtonBlocksTheNextOne) {
    using Mishap = std::function<void(std::shared_ptr<BitmapButton>&)>;
    // A mishap gets the test's own pointer by reference, so that the first of them can give it up
    // and let the button be destroyed.
    const std::pair<const char*, Mishap> mishaps[] = {
        {"destroyed", [](auto& held) { std::exchange(held, nullptr)->removeFromParent(); }},
        {"removed", [](auto& held) { held->removeFromParent(); }},
        {"disabled", [](auto& held) { held->setEnabled(false); }},
        {"parent disabled", [](auto& held) { held->parent()->setEnabled(false); }},
        {"hidden", [](auto& held) { held->setVisible(false); }},
        {"without a task", [](auto& held) { held->onClick({}); }},
        {"cancelled", [this](auto&) { stage().cancelPress(); }},
        {"parent disabled by the release",
         [this](auto& held) {
             // The parent is disabled in the middle of the release, before the button has finished
             // with it.
             held->addEventListener(PointerEvent::RELEASE, owner,
                                    [parent = held->parent()] { parent->setEnabled(false); });
         }},
    };
    const auto next = showButton('n');
    for (const auto& [name, mishap] : mishaps) {
        SCOPED_TRACE(name);
        clicks.clear();
        auto held = showButton('h');
        // Taken beforehand, because the button may be gone or moved when the release comes.
        const QPointF point = centerOf(*held);
        press(point);
        mishap(held);
        release(point);
        // The pointer is null after the first mishap, and then there is no look to check.
        EXPECT_FALSE(held && looksPressed(*held));
        tap(next);
        // Just this one letter: the held button must not have clicked, and the next one must.
        EXPECT_EQ(clicks, "n");
    }
}

TEST_F(BitmapButtonTest, TheTaskRunsAfterThePressHasEndedAndMayDestroyTheButton) {
    // Only a weak pointer, so that the row owns the button and removing it there destroys it while
    // its task is under way.
    const std::weak_ptr button = showButton('a');
    // Takes the place of the task that showButton() has set, which is why no 'a' appears among the
    // clicks.
    button.lock()->onClick(owner, [&] {
        EXPECT_EQ(BitmapButton::mouseDown(), nullptr);
        row->removeAllElements();
        clicks += 'x';
    });
    const QPointF point = centerOf(*button.lock());
    tap(point);
    EXPECT_EQ(clicks, "x");
    EXPECT_TRUE(button.expired());
}

TEST_F(BitmapButtonTest, TheLabelStandsOnItsSideAndTheSymbolIsReplacedInPlace) {
    const std::pair<LabelPosition, QPointF> sides[] = {{LabelPosition::LEFT, {-1, 0}},
                                                       {LabelPosition::RIGHT, {1, 0}},
                                                       {LabelPosition::TOP, {0, -1}},
                                                       {LabelPosition::BOTTOM, {0, 1}}};
    for (const auto& [position, direction] : sides) {
        const auto button = addButton({.labelPosition = position});
        // A sticker is no image, so symbolImage() becomes null, yet the content still has two
        // elements: the old symbol has gone and the label has stayed.
        button->setSymbol(make<MultiplicatorCircle>(1, 12));
        settle();
        EXPECT_EQ(button->symbolImage(), nullptr);
        EXPECT_EQ(button->contentGroup()->numElements(), 2);
        // The product measures how far the label's centre lies from the symbol on the wanted side.
        // A label 20 pixels to the left gives (-20) * (-1) = 20, one on the wrong side a negative
        // number.
        EXPECT_GT(QPointF::dotProduct(centerOf(*button->label()) - centerOf(*button->symbolGroup()), direction), 12);
    }
}

TEST_F(BitmapButtonTest, PaddingsAreWholePixelsAndWhatIsHiddenTakesNoRoom) {
    const auto plain = addButton({.horizontalPadding = 7.5, .verticalPadding = 3});
    const auto labelled = addButton({.labelPosition = LabelPosition::RIGHT, .horizontalPadding = 5});
    labelled->label()->setWidth(40);
    labelled->hideSymbol();
    settle();
    EXPECT_EQ(plain->size(), QSizeF(38, 30));
    EXPECT_EQ(plain->symbol()->stageBounds().topLeft(), QPointF(6, 2));
    // The label's 40 and a padding of 5 on each side; the hidden symbol adds neither its width nor
    // a gap.
    EXPECT_EQ(labelled->width(), 50);

    labelled->setSymbol(Symbols::createAndScale(Symbols::EXIT, Symbols::SCALE_FACTOR_XXL));
    labelled->showSymbol();
    labelled->hideLabel();
    settle();
    // Without the label, 34 less the two paddings leaves 24 for the new symbol.
    EXPECT_EQ(labelled->width(), 34);
}

TEST_F(BitmapButtonTest, TheDefaultLookSwapsItsColorsWhilePressed) {
    const auto button = addButton({.labelPosition = LabelPosition::LEFT, .strokeWeight = 2});
    button->setColors(BaseColors::RED, BaseColors::BLUE);
    settle();
    EXPECT_EQ(button->background()->solidStroke(), SolidColor{BaseColors::RED});

    press(centerOf(*button));
    EXPECT_EQ(button->background()->solidFill(), (SolidColor{BaseColors::RED, 0.8}));
    EXPECT_EQ(button->label()->color(), BaseColors::BLUE);
    EXPECT_EQ(pixel(centerOf(*button->symbol())), BaseColors::BLUE);

    // Released away from the button, so the colours must return without a click.
    release({400, 400});
    EXPECT_EQ(button->background()->solidFill(), SolidColor{BaseColors::BLUE});
    EXPECT_EQ(button->label()->color(), BaseColors::RED);
    EXPECT_EQ(pixel(centerOf(*button->symbol())), BaseColors::RED);
}

TEST_F(BitmapButtonTest, EveryOtherLookDarkensAndReturnsExactlyToItsRest) {
    stage().setBackgroundColor(BaseColors::primaryColor());
    for (const LookClass& look :
         {lookClass<SimpleDarkenedButtonLook>(), lookClass<MenuItemLook>(), lookClass<HomeScreenButtonLook>(),
          lookClass<AuthenticationButtonLook>(), lookClass<SmallPlayButtonLook>(), lookClass<StartMenuButtonLook>(),
          lookClass<BottomMenuBarButtonLook>()}) {
        const auto button = addButton({.labelPosition = LabelPosition::TOP, .horizontalPadding = 16, .look = look});
        settle();
        // Taken after the new button has been laid out, because those of the earlier looks remain
        // on the stage and in the picture.
        const QImage atRest = grab();
        // Five pixels from the left edge is inside the padding of 16, so the point meets the
        // background and never the symbol or the label.
        const QPointF margin = button->localToStage({5, button->height() / 2});
        const int greenAtRest = qGreen(pixel(margin));

        press(margin);
        EXPECT_LT(qGreen(pixel(margin)), greenAtRest - 30);
        release(margin);
        // Compares the whole stage, so a shade or a filter left behind anywhere fails the test.
        EXPECT_EQ(grab(), atRest);
    }
}

TEST_F(BitmapButtonTest, AGradientPaintedBeforeCreationStays) {
    const auto button = addButton({.look = lookClass<SmallPlayButtonLook>()});
    // Painted before settle() has created the button, whose own first painting must not cover it.
    button->look()->recolorBackground(BaseColors::BLUE, 1);
    settle();
    EXPECT_EQ(button->background()->fill(), Fill(BackgroundFill::authenticationButton(BaseColors::BLUE)));
}

TEST_F(BitmapButtonTest, ASubclassCanOfferTheLookAPictureInsideItsGroup) {
    struct Composed : BitmapButton {
        using BitmapButton::BitmapButton;
        // Points the look at the picture within the group. The look then fades and filters that
        // picture and leaves the group around it without filters.
        [[nodiscard]] Image* symbolImage() const override { return symbolGroup()->elementAt<Image>(0).get(); }
    };
    const auto face = make<VGroup>();
    const auto picture = face->addElement(Symbols::create(Symbols::PLUS));
    show<Composed>(face, ButtonOptions{.labelPosition = LabelPosition::TOP, .look = lookClass<StartMenuButtonLook>()});

    EXPECT_EQ(picture->alpha(), 0.8);
    EXPECT_TRUE(picture->filter<ColorMatrix>());
    EXPECT_TRUE(face->filters().empty());
}

} // namespace
} // namespace fennick::toolkit
