/*
 * Drives form fields on a simulated stage through taps, typing and pasting, and checks the text
 * they keep, the hint they show and the colours they draw. A field is built into a shared column
 * and settled, then tapped, filled and left, because its content is judged on leaving. Most tests
 * read the result from the field itself, some from pixels or from the texts on the stage. The
 * later tests cover scrolling for a keyboard on the screen, dates in three parts, status lines and
 * the chat entry.
 */
#include "display/controls/Scroller.h"
#include "support/gui/StageFixture.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/forms/ChatTextInputArea.h"
#include "toolkit/forms/DateTextInput.h"
#include "toolkit/forms/Flash.h"
#include "toolkit/forms/FormUtils.h"
#include "toolkit/forms/PasswordTextInput.h"
#include "toolkit/shapes/SolidLine.h"

namespace fennick::toolkit {
namespace {

using namespace display;
using foundation::BaseColors;
using testing::ElementsAre;

class FormInputsTest : public test::StageFixture {
protected:
    // The column keeps the field alive, so the returned reference holds only until the field is
    // removed from it.
    template <class Field>
    Field& addField() {
        Field& field = *column->add<Field>();
        field.hintInsert = "insert";
        // The blanks around this hint are deliberate: tests expect plain "invalid", which shows
        // that a hint is trimmed before it is displayed.
        field.hintInvalid = " invalid ";
        field.setDefaultStyle({"sTextBold", BaseColors::GREEN});
        field.setErrorStyle({"sTextBold", BaseColors::DARK_RED});
        field.setEnabled(true);
        column->setWidth(400);
        settle();
        return field;
    }

    // Closing the keyboard takes the focus away, and losing the focus is what makes a field check,
    // trim and lock itself.
    void leave() {
        FormUtils::hideSoftKeyboard(&stage());
        settle();
    }

    /// The text that the field keeps of what is pasted into it, and its hint.
    template <class Field>
    std::pair<QString, QString> verdictOn(const QString& text, int minLength = -1) {
        Field& field = addField<Field>();
        // Only kinds with a minLength member compile this branch. The default of -1 keeps the
        // minimum that the field brings along, and for the other kinds the argument has no effect.
        if constexpr (requires { field.minLength; })
            field.minLength = minLength < 0 ? field.minLength : minLength;
        tap(field);
        paste(text);
        leave();
        // The results are taken before the field leaves the column, because the reference must not
        // be used after that.
        std::pair verdict{field.value(), field.labelForHints().text()};
        EXPECT_EQ(field.validated(), verdict.second.isEmpty());
        // Makes room for the next call, so that one test can judge many fields one after the
        // other.
        field.removeFromParent();
        return verdict;
    }

    std::shared_ptr<Group> column = show<VGroup>();
};

TEST_F(FormInputsTest, TheNameFloatsUpWhileThereIsTheFocusOrAText) {
    auto& field = addField<FormTextInput>();
    field.setName("City");
    const auto floats = [&] {
        // The name is either the label above the field or the prompt inside it. Joining both texts
        // gives "City" only if exactly one of them holds it.
        EXPECT_EQ(field.label().text() + field.textInput().prompt(), "City");
        return field.label().text() == "City";
    };
    EXPECT_FALSE(floats());
    tap(field);
    EXPECT_TRUE(floats());
    // Blanks count as no text, so the name sinks back into the field when the focus goes.
    type("  ");
    leave();
    EXPECT_FALSE(floats());

    tap(field);
    // The quotation marks and the trailing blank are both dropped, which leaves Oslo.
    type("\"Oslo\" ");
    leave();
    EXPECT_EQ(field.value(), "Oslo");
    EXPECT_TRUE(floats());
    // Leaving locks the inner input again; the next tap on the field has to unlock it.
    EXPECT_FALSE(field.textInput().enabled());

    // Values set by code move the name as well, without any focus, and are trimmed like typed
    // ones.
    field.resetValue();
    EXPECT_FALSE(floats());
    field.setValue(" Rome ");
    EXPECT_EQ(field.value(), "Rome");
    EXPECT_TRUE(floats());
}

TEST_F(FormInputsTest, AFieldIsInertUntilItIsEnabled) {
    // Shown directly and not through addField(), which would enable the field.
    const auto field = show<FormTextInput>();
    tap(field);
    type("lost");
    EXPECT_EQ(field->value(), "");
}

TEST_F(FormInputsTest, EachKindHasItsLimitsAndHints) {
    using testing::Pair;
    // Three blanks are trimmed to nothing, so the field asks for an entry and does not call it
    // invalid.
    EXPECT_THAT(verdictOn<EmailTextInput>("   "), Pair("", "insert"));
    EXPECT_THAT(verdictOn<EmailTextInput>("tom@example"), Pair("tom@example", "invalid"));
    // An address inside a longer text is enough, in capitals too, and the words around it stay in
    // the value.
    EXPECT_THAT(verdictOn<EmailTextInput>("to TOM@EXAMPLE.TEST now"), Pair("to TOM@EXAMPLE.TEST now", ""));
    // The trailing blank does not count: seven characters remain, one fewer than the eight that
    // pass below.
    EXPECT_THAT(verdictOn<PasswordTextInput>("1234567 "), Pair("1234567", "invalid"));
    EXPECT_THAT(verdictOn<PasswordTextInput>("12345678"), Pair("12345678", ""));
    // Each of these emoji takes two UTF-16 units, so QString::size() would give 8. The hint shows
    // that they count as four characters.
    EXPECT_THAT(verdictOn<PasswordTextInput>("😀😀😀😀"), Pair("😀😀😀😀", "invalid"));
    // Text beyond 64 characters is cut off without a hint.
    EXPECT_THAT(verdictOn<PasswordTextInput>(QString(70, u'x')), Pair(QString(64, u'x'), ""));
    EXPECT_THAT(verdictOn<UserNameTextInput>(""), Pair("", ""));
    // The blank and the hyphen are filtered out, accented letters and the underscore stay. Three
    // characters are left, which is below the minimum of 4 passed here.
    EXPECT_THAT(verdictOn<UserNameTextInput>("Ä ñ-_", 4), Pair("Äñ_", "invalid"));
    // The letter is dropped first, and the five digits left are too few. Below, seven digits are
    // cut to the six that are accepted.
    EXPECT_THAT(verdictOn<ActivationCodeTextInput>("12a345"), Pair("12345", "invalid"));
    EXPECT_THAT(verdictOn<ActivationCodeTextInput>("1234567"), Pair("123456", ""));
}

TEST_F(FormInputsTest, AnInvalidFieldIsRedUnderTextAndEyeUntilItIsEnteredAgain) {
    auto& field = addField<PasswordTextInput>();
    // Text and eye draw separate lines that must look like one. The pixel at x = 100 lies under
    // the text, the other one 5 to the right of where the line under the eye begins.
    const auto underline = [&] {
        const QPointF underEye = field.toggle().borderLine().stageBounds().topLeft() + QPointF(5, 0);
        EXPECT_EQ(pixel({100, underEye.y()}), pixel(underEye));
        return pixel(underEye);
    };
    // Entering and leaving without typing is enough for the field to be judged.
    tap(field);
    leave();
    EXPECT_EQ(underline(), BaseColors::RED);
    EXPECT_EQ(field.label().color(), BaseColors::DARK_RED);
    EXPECT_TRUE(showsText("insert"));

    tap(field);
    EXPECT_EQ(underline(), BaseColors::primaryColor());
    EXPECT_EQ(field.label().color(), BaseColors::GREEN);
    EXPECT_FALSE(showsText("insert"));
    // The tap resets only the look. The verdict stays negative until the field is left with a good
    // text.
    EXPECT_FALSE(field.validated());

    type("long enough");
    leave();
    EXPECT_EQ(underline(), BaseColors::GREY);
}

TEST_F(FormInputsTest, ACustomHandlerReplacesTheDefaultReactionButNotTheLocking) {
    auto& field = addField<PasswordTextInput>();
    QStringList log;
    field.customFocusInHandler = {owner, [&](TextInput&) { log << "in"; }};
    field.customChangeHandler = {owner, [&] { log << field.value(); }};
    field.customFocusOutHandler = {owner, [&](TextInput&) { log << "out"; }};

    tap(field);
    type("ab");
    EXPECT_EQ(field.toggle().borderLine().weight(), 2);
    leave();
    // The change handler runs for each typed character, hence "a" and then "ab".
    EXPECT_THAT(log, ElementsAre("in", "a", "ab", "out"));
    // Two characters are too few for a password, yet no complaint follows, because the custom
    // focus-out handler stands in for the default check. Locking and the thinner line still
    // happen.
    EXPECT_TRUE(field.validated());
    EXPECT_FALSE(field.textInput().enabled());
    EXPECT_EQ(field.toggle().borderLine().weight(), 1);
}

TEST_F(FormInputsTest, TheEyeSwitchesTheMaskAndLeavesTheFieldFocused) {
    auto& field = addField<PasswordTextInput>();
    field.setValue("secret");
    EXPECT_FALSE(showsText("secret"));

    // The third round shows that the switch also works after a full cycle. The symbol stands for
    // what the next tap does, so a readable text goes with the symbol for hiding.
    for (const bool revealed : {true, false, true}) {
        tap(field.toggle());
        EXPECT_EQ(showsText("secret"), revealed);
        EXPECT_TRUE(field.textInput().hasFocus());
        EXPECT_EQ(field.toggle().button().symbolImage()->source(),
                  Symbols::picture(revealed ? Symbols::HIDE_PASSWORD : Symbols::SHOW_PASSWORD));
    }
    // The new text lands in front of "secret", so the caret was at the start and the switching has
    // not moved it.
    type("a ");
    EXPECT_EQ(field.value(), "a secret");
}

TEST_F(FormInputsTest, ATappedFieldRisesToTheTopOnlyForAKeyboardOnTheScreen) {
    const auto scroller = stage().add<Scroller>(column);
    scroller->setFullSize();
    addField<FormTextInput>();
    const auto gap = column->add<Group>();
    auto& last = addField<FormTextInput>();
    // The gap that puts half of the last field below the stage, which is 480 high. With a top of
    // 100 and a height of 40 it is 480 - 20 - 100 = 360: the top moves to 460 and the bottom to
    // 500.
    const double reachingBelow = 480 - last.height() / 2 - last.stageBounds().top();
    for (const auto* system : {"Linux", "Windows 11", "Android 14", "iOS 17"}) {
        device.osName = system;
        const bool keyboardOnScreen = QString(system).contains(QRegularExpression("Android|iOS"));
        // The whole form fits, and then the last field reaches below the stage.
        for (const double height : {0.0, reachingBelow}) {
            gap->setHeight(height);
            // An earlier round may have scrolled the form, and the positions are computed for the
            // unscrolled one.
            scroller->setVerticalScrollPosition(0);
            settle();
            const QRectF before = last.stageBounds();
            // The centre of the half-hidden field lies right on the stage edge, so the tap goes
            // just below its top.
            tap(QPointF(before.center().x(), before.top() + 4));
            EXPECT_TRUE(last.textInput().hasFocus()) << system;
            // With a keyboard on the screen the field rises to 8 below the top, even if it was
            // fully visible. Otherwise a visible field stays put, and a cut-off one is scrolled
            // just until its bottom meets the stage edge.
            if (keyboardOnScreen)
                EXPECT_NEAR(last.stageBounds().top(), 8, 0.5) << system;
            else if (before.bottom() <= 480)
                EXPECT_EQ(last.stageBounds(), before) << system;
            else
                EXPECT_NEAR(last.stageBounds().bottom(), 480, 0.5) << system;
            leave();
        }
    }
}

TEST_F(FormInputsTest, TheSoftKeyboardIsRestoredOnlyWhileItIsOpen) {
    auto& first = addField<FormTextInput>();
    auto& second = addField<FormTextInput>();
    // No field has the focus yet, so no keyboard is open and the call must not open one. Once the
    // first field is focused, the same call hands the focus to the second.
    FormUtils::restoreSoftKeyboardIfNecessary(&stage(), second);
    EXPECT_FALSE(second.textInput().hasFocus());
    tap(first);
    FormUtils::restoreSoftKeyboardIfNecessary(&stage(), second);
    EXPECT_TRUE(second.textInput().hasFocus());
}

TEST_F(FormInputsTest, EachPartOfADateIsCorrectedWhenItIsLeft) {
    const QString thisYear = QString::number(clock.currentDateTime().date().year());
    // Day, month and year as typed, as shown afterwards, and the hint. Without a year February may
    // have 29 days; with 2022 the day 30 becomes 28. The year 85 is raised to 1900, which is no
    // leap year, so 29 becomes 28. A year of 9999 turns into the current one. Month 0 is emptied,
    // which leaves the date incomplete.
    const struct {
        QStringList typed;
        QStringList shown;
        QString hint;
    } cases[] = {
        {{"31", "4", ""}, {"30", "04", ""}, "invalid"},       {{"29", "2", ""}, {"29", "02", ""}, "invalid"},
        {{"30", "2", "2022"}, {"28", "02", "2022"}, ""},      {{"29", "2", "2000"}, {"29", "02", "2000"}, ""},
        {{"29", "2", "85"}, {"28", "02", "1900"}, ""},        {{"7x", "13", "9999"}, {"07", "12", thisYear}, ""},
        {{"99", "0", "1980"}, {"31", "", "1980"}, "invalid"}, {{"00", "", ""}, {"", "", ""}, "insert"},
    };
    auto& date = addField<DateTextInput>();
    // The parts also serve as indices into the lists above, so their values must run from 0 to 2
    // in this order.
    constexpr DateTextInput::Part PARTS[] = {DateTextInput::DAY, DateTextInput::MONTH, DateTextInput::YEAR};
    for (const auto& [typed, shown, hint] : cases) {
        SCOPED_TRACE(typed.join(u'.').toStdString());
        date.resetValue();
        for (const auto part : PARTS) {
            // Tapping the next part leaves the one before. The day is typed first, so it has to be
            // checked against a month and a year that follow later.
            tap(date.textOf(part));
            type(typed[part]);
        }
        leave();
        for (const auto part : PARTS)
            EXPECT_EQ(date.textOf(part).text(), shown[part]);
        EXPECT_EQ(date.labelForHints().text(), hint);
    }
}

TEST_F(FormInputsTest, ADateShowsItsValueOrItsPattern) {
    auto& date = addField<DateTextInput>();
    date.setPrompt("TT.MM.JJJJ");
    const QDateTime birthday = QDate(1980, 3, 7).startOfDay();
    date.setValue(birthday);
    // A value set by code appears without leading zeros, unlike parts that were typed and left.
    EXPECT_THAT(texts(), ElementsAre("7", "3", "1980"));
    EXPECT_EQ(date.value(), birthday);

    // An empty QDateTime is invalid and clears the date, so the three pieces of the pattern
    // return.
    date.setValue({});
    settle();
    EXPECT_THAT(texts(), ElementsAre("TT", "MM", "JJJJ"));
    EXPECT_FALSE(date.value().isValid());

    tap(date.textOf(DateTextInput::MONTH));
    EXPECT_THAT(texts(), ElementsAre("TT", "JJJJ"));
}

TEST_F(FormInputsTest, TheStatusLineTakesTheLookOfEachMessageAndABlankOneClearsIt) {
    const auto flash = show<PictorialFlash>();
    flash->setSuccessStyle({"lTextNormal", BaseColors::GREEN});
    flash->success(" Done ");
    EXPECT_THAT(texts(), ElementsAre("Done"));
    EXPECT_EQ(flash->label().color(), BaseColors::GREEN);

    // No style was set for errors, so the label turns black and does not keep the green of the
    // message before.
    flash->error("Failed");
    EXPECT_EQ(flash->label().color(), BaseColors::BLACK);
    EXPECT_EQ(flash->image().source(), Symbols::picture(Symbols::FLASH_ERROR));
    EXPECT_EQ(flash->numElements(), 2);

    // A type that has no picture of its own falls back to the default one.
    flash->show({static_cast<FlashMessage::Type>(7), "Unknown"});
    EXPECT_EQ(flash->image().source(), Symbols::picture(Symbols::FLASH_DEFAULT));

    flash->standard("   ");
    EXPECT_FALSE(flash->label().visible());
    EXPECT_EQ(flash->image().source(), Picture());
}

TEST_F(FormInputsTest, TheChatEntryIsActiveOnlyFromItsOwnersCallUntilTheFocusGoes) {
    const auto entry = show<ChatTextInputArea>();
    // A tap alone must not open the entry; only setFocus() does.
    tap(entry);
    EXPECT_FALSE(entry->textArea().enabled());

    entry->setFocus();
    // The quotation mark is filtered out and takes up none of the 255 places.
    paste('"' + QString(300, u'x'));
    EXPECT_EQ(entry->textArea().text(), QString(255, u'x'));
    EXPECT_EQ(entry->speechBubble().strokeAlpha(), 0.6);

    // Resetting the text keeps the focus, so typing goes on without another call of setFocus().
    entry->resetValue();
    type("Hi");
    leave();
    EXPECT_EQ(entry->textArea().text(), "Hi");
    EXPECT_FALSE(entry->textArea().enabled());
    EXPECT_EQ(entry->speechBubble().strokeAlpha(), 0.2);
}

} // namespace
} // namespace fennick::toolkit
