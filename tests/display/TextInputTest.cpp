/*
 * Taps, types and pastes into text fields inside a scroller and compares the field's own state
 * with the native editor widget that the stage lays over it while it is edited. Gaining the focus
 * brings the editor, which hands the input to the field; losing the focus, a modal pop-up or the
 * removal of the field takes it away. The fixture counts the changes and the closings of the
 * keyboard across a whole test.
 */
#include "display/text/TextInput.h"
#include "display/controls/Button.h"
#include "display/controls/Scroller.h"
#include "display/navigation/Callout.h"
#include "display/text/TextField.h"
#include "support/gui/StageFixture.h"

#include <QLineEdit>

namespace fennick::display {
namespace {

class TextInputTest : public test::StageFixture {
protected:
    TextInputTest() {
        scroller->setSize(400, 200);
        stage().addEventListener(SoftKeyboard::DEACTIVATE, owner, [this] { ++keyboardClosings; });
    }

    // Adds one more field below those already there. Its listener shares the counter with the
    // other fields, so a test that uses several must reset it in between.
    template <class T = TextInput>
    std::shared_ptr<TextControl> showField() {
        const auto field = scroller->viewport().add<T>();
        field->setSize(300, 60);
        field->addEventListener(ControlEvent::CHANGE, owner, [this] { ++changes; });
        settle();
        return field;
    }

    // The editor is found as a direct child of the stage's widget; the result is null while
    // nothing is edited.
    QWidget* editor() { return stage().widget().findChild<QWidget*>({}, Qt::FindDirectChildrenOnly); }

    std::shared_ptr<Scroller> scroller = show<Scroller>(make<VGroup>());
    int changes = 0;
    int keyboardClosings = 0;
};

TEST_F(TextInputTest, TheEditorLiesOverTheFieldOnlyWhileItHasTheFocus) {
    const auto field = showField();
    const auto button = scroller->viewport().add<Button>("Ok");
    field->setPrompt("Name");
    EXPECT_EQ(field->skinState(), "normalWithPrompt");
    EXPECT_FALSE(editor());

    tap(field);
    EXPECT_EQ(field->skinState(), "normal");
    type("Ad");
    // The button does not take the focus, so the next letter still reaches the field and makes the
    // third change.
    tap(button);
    type("a");
    EXPECT_EQ(changes, 3);

    // A text set by code is not announced as a change, and the caret then stands behind it.
    field->setText("Grace");
    EXPECT_EQ(changes, 3);
    type("!");
    stage().moveFocusTo(nullptr);
    settle();
    EXPECT_FALSE(editor());
    EXPECT_TRUE(showsText("Grace!"));
}

TEST_F(TextInputTest, ADisabledFieldPassesTapsOnAndTakesTheFocus) {
    const auto field = showField();
    field->setEnabled(false);
    // The tap goes through the disabled field to the scroller, whose listener gives the field the
    // focus. Focus alone does not let it take text.
    scroller->addEventListener(PointerEvent::CLICK, owner, [&] { field->setFocus(); });
    tap(field);
    EXPECT_TRUE(field->hasFocus());
    type("x");
    EXPECT_EQ(field->text(), "");

    stage().moveFocusTo(nullptr);
    // The field is enabled while the focus arrives, which must be early enough for the editing to
    // start.
    field->addEventListener(FocusEvent::FOCUS_IN, owner, [&] { field->setEnabled(true); });
    tap(field);
    type("y");
    EXPECT_EQ(field->text(), "y");
}

TEST_F(TextInputTest, RefusesWhatIsForbiddenOrTooMuchWhetherTypedOrPasted) {
    for (const auto& field : {showField<TextInput>(), showField<TextArea>()}) {
        SCOPED_TRACE(field->styleKind());
        // The leading ^ turns the list round: everything but the quotation mark is allowed.
        field->setRestriction("^\"");
        field->setMaxChars(6);
        changes = 0;
        tap(field);
        type("a\"z");
        EXPECT_EQ(changes, 2);

        // The caret stands between a and z. The paste loses its quotation mark and gives "abcz",
        // then d makes "abcdz".
        pressKey(Qt::Key_Left);
        paste("b\"c");
        type("d");
        EXPECT_EQ(field->text(), "abcdz");
        // The sign takes two UTF-16 units and only one of six is free, so it is refused whole
        // instead of being split. Of "efg" the e still fits.
        paste("\U0001F600");
        EXPECT_EQ(field->text(), "abcdz") << "half a character fits";
        paste("efg");
        EXPECT_EQ(field->text(), "abcdez");

        pressKey(Qt::Key_Backspace);
        pressKey(Qt::Key_Delete);
        EXPECT_EQ(field->text(), "abcd");
        // The selected four characters count as free room, since the paste replaces them.
        // "ab3456789" is then cut after six.
        field->selectRange(0, 4);
        paste("ab\"3456789");
        EXPECT_EQ(field->text(), "ab3456");
    }
}

TEST_F(TextInputTest, APasswordIsMaskedAtRestAndInTheEditor) {
    const auto field = showField();
    field->setDisplayAsPassword(true);
    tap(field);
    type("secret");
    const auto& line = *qobject_cast<QLineEdit*>(editor());
    EXPECT_EQ(line.displayText(), "••••••");
    EXPECT_EQ(field->textDisplay()->shownText(), "••••••");

    // The same editor stays open while the masking changes, so the reference to it remains usable.
    field->setDisplayAsPassword(false);
    EXPECT_EQ(line.displayText(), "secret");
    EXPECT_TRUE(showsText("secret"));
}

TEST_F(TextInputTest, EnterMayMoveOnWithoutClosingTheKeyboardAndTheBackKeyOnlyClosesIt) {
    const auto first = showField();
    const auto second = showField();
    first->addEventListener(KeyEvent::KEY_DOWN, owner, [&](const KeyEvent& event) {
        if (event.key == Qt::Key_Return)
            second->setFocus();
    });
    int backKeys = 0;
    stage().addEventListener(KeyEvent::KEY_DOWN, owner, [&](const KeyEvent& event) { backKeys += event.isBackKey(); });

    tap(first);
    // The listener moves the focus on Enter without a DEACTIVATE in between. Tab then leaves the
    // focus where it is.
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Tab);
    type("x");
    EXPECT_EQ(second->text(), "x");
    EXPECT_EQ(keyboardClosings, 0);

    // The first back key is used up by closing the keyboard and is not seen by the stage's
    // listener; the second one is.
    pressBack();
    EXPECT_EQ(keyboardClosings, 1);
    EXPECT_EQ(backKeys, 0);
    pressBack();
    EXPECT_EQ(backKeys, 1);
}

TEST_F(TextInputTest, TheEditorFollowsItsFieldAndIsCutOffWithIt) {
    scroller->setY(100);
    const auto field = showField();
    tap(field);
    const QPoint before = editor()->pos();
    // Chosen to bring the editor's top to 95, five pixels above the scroller's top at 100. An
    // editor at 110 would need a lift of 15. The mask must then begin at 5. One field of 60 pixels
    // leaves nothing to scroll, so this relies on code being allowed to scroll beyond the end.
    const int lift = before.y() - 95;
    scroller->setVerticalScrollPosition(lift);
    settle();
    EXPECT_EQ(editor()->pos(), before - QPoint(0, lift));
    EXPECT_EQ(editor()->mask().boundingRect().top(), 5);
}

TEST_F(TextInputTest, AnAreaTakesEmptyLines) {
    const auto area = showField<TextArea>();
    tap(area);
    pressKey(Qt::Key_Return);
    type("a");
    pressKey(Qt::Key_Return);
    pressKey(Qt::Key_Enter);
    EXPECT_EQ(area->text(), "\na\n\n");
}

TEST_F(TextInputTest, TheEditorMovesWithAnAreaThatScrollsAfterItsCaret) {
    const auto area = showField<TextArea>();
    // Ten lines, the last one empty, do not fit into 60 pixels, so the caret's jump to either end
    // makes the area scroll.
    area->setText(QString("line\n").repeated(9));
    tap(area);
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_End}) {
        pressKey(key, Qt::ControlModifier);
        EXPECT_EQ(editor()->y(), area->textDisplay()->stageBounds().top());
    }
}

TEST_F(TextInputTest, TheEditingEndsUnderAModalPopUpAndWithAFieldThatRemovesItself) {
    tap(showField());
    const auto callout = make<Callout>();
    callout->open(*scroller, true);
    settle();
    EXPECT_FALSE(editor());
    callout->close();

    scroller->viewport().removeAllElements();
    // The counting listener was added first and sees the change caused by "a" before this one
    // removes the field. The "b" then finds no field, and the count stays at 1.
    showField()->addEventListener(ControlEvent::CHANGE, owner, [this] { scroller->viewport().removeAllElements(); });
    tap(*scroller->viewport().elementAt(0));
    type("ab");
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(editor());
}

} // namespace
} // namespace fennick::display
