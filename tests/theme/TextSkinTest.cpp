/*
 * Exercises the text skins as a user would, by tapping, typing and going back, and then reads
 * pixels, scroll positions and field sizes. Controls come from host(), which places and settles
 * them, after which a test sets styles and takes the scroller or the text field from the skin.
 * Scrolling is shared between those two: the scroller moves a field as high as its text, while on
 * iOS an edited field shrinks and scrolls itself. The tests for iOS therefore set the system's
 * name before they create a control.
 */
#include "display/controls/Scroller.h"
#include "display/text/TextInput.h"
#include "theme/ThemeFixture.h"
#include "theme/skins/NativeTextSkins.h"
#include "theme/skins/TextSkins.h"

#include <QWidget>

namespace fennick::test {
namespace {

using namespace display;
using namespace theme;
using namespace theme::SkinStyle;

class TextSkinTest : public ThemeFixture {
protected:
    /// Two lines high, and being edited.
    std::shared_ptr<TextArea> editArea() {
        const auto area = host<TextArea>();
        // The fixed size keeps the area from growing with its text, so that typed lines overflow
        // and have to be scrolled.
        area->setSize(200, 60);
        // The tap starts the editing, without which the keys of typeLines() would not reach the
        // area.
        tap(area);
        return area;
    }

    // Return comes before each word, so the first line stays empty and the text has one line more
    // than the count: typeLines(6) makes seven lines.
    void typeLines(int count) {
        for (int line = 0; line < count; ++line) {
            pressKey(Qt::Key_Return);
            type("line");
        }
    }
};

TEST_F(TextSkinTest, TheFocusThickensTheUnderlineDownwardAndHidesThePrompt) {
    const auto input = host<TextInput>();
    input->setHeight(40);
    input->setPrompt("Name");
    input->setStyle(FOCUS_COLOR, RED);
    input->setStyle(BORDER_COLOR, BLUE);
    // Reads the pixels anew at each call. Row 36 lies just above the resting line, 37 is that
    // line, and 38 is the row that only the focus fills.
    const auto rows = [&] {
        return std::vector{pixelOf(*input, {2, 36}), pixelOf(*input, {2, 37}), pixelOf(*input, {2, 38})};
    };
    EXPECT_TRUE(showsText("Name"));

    tap(input);
    EXPECT_THAT(rows(), testing::ElementsAre(WHITE, RED, RED));
    EXPECT_FALSE(showsText("Name"));

    pressBack();
    EXPECT_THAT(rows(), testing::ElementsAre(WHITE, BLUE, WHITE));
    // A disabled field shows its prompt again, and its whole skin is drawn at half alpha.
    input->setEnabled(false);
    EXPECT_TRUE(showsText("Name"));
    EXPECT_EQ(input->skin()->alpha(), 0.5);
}

// Neither control is tapped, so this is the underline at rest: an alpha of 0 makes it vanish from
// the area and leaves that of the input as it was.
TEST_F(TextSkinTest, OnlyAnAreaDrawsItsUnderlineAtTheFocusAlpha) {
    const auto underline = [this](const std::shared_ptr<TextControl>& control) {
        control->setHeight(40);
        control->setStyle(BORDER_COLOR, BLUE);
        control->setStyle(FOCUS_ALPHA, 0);
        return pixelOf(*control, {2, 37});
    };
    EXPECT_EQ(underline(host<TextArea>()), WHITE);
    EXPECT_EQ(underline(host<TextInput>()), BLUE);
}

TEST_F(TextSkinTest, ALimitOfCharactersGivesTheWidth) {
    const auto widthFor = [this](SkinClass skin, double fontSize, int limit) {
        const auto input = host<TextInput>(skin);
        input->setStyle(PADDING, Padding::all(8));
        input->setStyle(Style::FONT_SIZE, fontSize);
        input->setMaxChars(limit);
        return input->preferredSize().width();
    };
    // Two characters of 18 pixels at font size 20, the paddings of 8 on both sides, and 4 more
    // that the native field below does not add.
    EXPECT_EQ(widthFor({}, 20, 2), 18 * 2 + 16 + 4);
    // At font size 2 each of the five characters still counts for one whole pixel.
    EXPECT_EQ(widthFor({}, 2, 5), 5 + 16 + 4);
    // A native field goes by its line, which is 24 pixels high in this font.
    EXPECT_EQ(widthFor(skinClass<NativeTextInputSkin>(), 20, 10), 22 * 10 + 16);
}

TEST_F(TextSkinTest, ANativeFieldIsCentredEvenWithoutRoomAndTakesTheFocusFromItsPrompt) {
    const auto input = host<TextInput>(skinClass<NativeTextInputSkin>());
    const auto& skin = *input->skinAs<TextSkinBase>();
    input->setStyle(PADDING, Padding::all(8));
    input->setStyle(Style::FONT_SIZE, 20);
    input->setPrompt("Name");
    input->setSize(10, 10);
    settle();
    // The left padding gives the 8. The negative top shows that the field is still centred when
    // two paddings of 8 exceed the height of 10, and the size stops at 0 instead of going below
    // it.
    EXPECT_EQ(skin.textDisplay().position(), QPointF(8, -4));
    EXPECT_EQ(skin.textDisplay().size(), QSizeF(0, 0));
    // The point is outside the 10 by 10 input on both axes, so the area that reacts to touch has
    // to be larger than the control.
    EXPECT_TRUE(input->contains(stage().elementUnder(input->localToStage({-10, 20})))) << "too small to be hit";

    // The prompt may be what receives the focus, and it has to pass it on to the field so that
    // editing starts.
    skin.promptDisplay()->setFocus();
    settle();
    EXPECT_TRUE(skin.textDisplay().editing());
}

TEST_F(TextSkinTest, AnAreaGrowsAndShrinksWithItsTextAndWrapsUnlessTold) {
    const auto area = host<TextArea>();
    // A copy taken before there is any text, to compare with after the area has grown and shrunk.
    const QSizeF oneLine = area->size();
    area->setText(QString("word ").repeated(30));
    settle();
    EXPECT_EQ(area->width(), oneLine.width());
    EXPECT_GT(area->height(), 2 * oneLine.height());

    // The text holds no line breaks of its own, so it becomes a single line again and the surplus
    // has to be reached by scrolling sideways.
    area->setStyle(LINE_BREAK, LineBreak::EXPLICIT);
    settle();
    EXPECT_EQ(area->size(), oneLine);
    EXPECT_GT(area->skinAs<TextAreaSkin>()->scroller().maxScrollPosition().x(), 0);
}

TEST_F(TextSkinTest, AnAreaKeepsItsCaretInViewAndReportsWhereItIs) {
    const auto area = editArea();
    const Scroller& scroller = area->skinAs<TextAreaSkin>()->scroller();
    QRectF caret;
    stage().addEventListener(CaretBoundsEvent::CHANGE, owner,
                             [&](const CaretBoundsEvent& event) { caret = event.newBounds; });
    typeLines(6);
    EXPECT_GT(scroller.verticalScrollPosition(), 60);
    // The caret stands in the last line, so the only position that shows it is the very end.
    EXPECT_EQ(scroller.verticalScrollPosition(), scroller.maxScrollPosition().y());
    // The bounds are measured within the area and not on the stage, where the area begins at 100.
    EXPECT_NEAR(caret.bottom(), 50, 4);

    // Six steps lead from the seventh line back to the first, so this count has to match that of
    // typeLines().
    for (int line = 0; line < 6; ++line)
        pressKey(Qt::Key_Up);
    EXPECT_NEAR(scroller.verticalScrollPosition(), 0, 2);
    EXPECT_NEAR(caret.top(), 8, 3);
}

TEST_F(TextSkinTest, AnAreaScrollsOnlyToARangeThatIsOutOfView) {
    const auto area = editArea();
    const Scroller& scroller = area->skinAs<TextAreaSkin>()->scroller();
    const TextField& field = *area->textDisplay();
    typeLines(9);
    const auto showLine = [&](int line) {
        field.scrollToRange(5 * line - 4);
        return qRound(scroller.verticalScrollPosition() / field.lineHeight());
    };
    EXPECT_EQ(showLine(3), 3);
    EXPECT_EQ(showLine(4), 3);
    EXPECT_EQ(showLine(6), 6);
}

TEST_F(TextSkinTest, OnIosTheTopLineStaysWhenTheFieldShrinksAndGrows) {
    device.osName = "iOS 17";
    // Qt sizes an editor's scroll range only in a window that is shown.
    stage().widget().show();
    const auto area = host<TextArea>();
    Scroller& scroller = area->skinAs<TextAreaSkin>()->scroller();
    TextField& field = *area->textDisplay();
    area->setSize(200, 60);
    area->setText(QString("line\n").repeated(9));
    settle();
    scroller.setVerticalScrollPosition(3 * field.lineHeight());

    tap(area);
    EXPECT_EQ(field.firstVisibleLine(), 3);
    EXPECT_EQ(scroller.verticalScrollPosition(), 0);

    field.scrollToLine(5);
    settle();
    pressBack();
    EXPECT_NEAR(scroller.verticalScrollPosition(), 5 * field.lineHeight(), 0.5);
}

TEST_F(TextSkinTest, TheSoftKeyboardOfIosShrinksTheFields) {
    for (const bool ios : {false, true}) {
        device.osName = ios ? "iOS 17" : "Android 14";
        // Opens a new stage for each system, so that no control made under the other one remains.
        openAt(160);
        const auto input = host<TextInput>();
        const TextField& line = *input->textDisplay();
        const double atRest = line.height();
        tap(input);
        // On iOS the line loses exactly its bottom padding while it is edited; elsewhere its
        // height does not change.
        EXPECT_NEAR(atRest - line.height(), ios ? input->style(PADDING)->bottom : 0, 0.01);

        const auto area = editArea();
        typeLines(6);
        // The seven lines do not fit into 60 pixels. On iOS the edited field is made lower than
        // the area, elsewhere it stays as high as its text, and after going back it is taller than
        // the area on both.
        EXPECT_EQ(area->textDisplay()->height() < area->height(), ios);
        EXPECT_NEAR(area->textDisplay()->width(), ios ? 167.4 : 188, 0.01);
        pressBack();
        EXPECT_GT(area->textDisplay()->height(), area->height());
    }
}

} // namespace
} // namespace fennick::test
