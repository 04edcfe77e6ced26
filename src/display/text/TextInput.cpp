/*
 * Keeps the text of a control and filters what the user does to it. The skin binds a TextField,
 * and from then on changes of text, masking, focus or enabled state are pushed to it through
 * updateTextDisplay(). What is typed comes back through acceptEdit(), which drops what is not
 * admitted, stores the rest, corrects the editor and only then reports a change.
 */
#include "display/text/TextInput.h"

#include "display/stage/Stage.h"
#include "display/text/TextField.h"
#include "platform/DeviceFacts.h"

namespace fennick::display {

namespace {

/// Nothing but the text.
class BareTextSkin : public SkinBase {
    void createChildren() override {
        const auto field = add<TextField>();
        field->setFullSize();
        hostAs<TextControl>().bindTextDisplay(field);
    }
};

} // namespace

bool SoftKeyboard::isOpen(const Stage* stage) {
    return stage && dynamic_cast<const TextControl*>(stage->focus());
}

bool SoftKeyboard::coversStage() {
    const QString& system = platform::deviceFacts().osName;
    return system.startsWith(u"Android", Qt::CaseInsensitive) || system.startsWith(u"iOS", Qt::CaseInsensitive);
}

void TextControl::initialize() {
    addEventListener(PointerEvent::CLICK, this, &TextControl::setFocus);
    addEventListener(FocusEvent::FOCUS_IN, this, &TextControl::onFocusIn);
    addEventListener(FocusEvent::FOCUS_OUT, this, &TextControl::onFocusOut);
    addEventListener(KeyEvent::KEY_DOWN, this, &TextControl::onKeyDown);
    SkinnableComponent::initialize();
}

SkinClass TextControl::defaultSkin() const {
    return skinClass<BareTextSkin>();
}

std::string_view TextControl::skinState() const {
    if (text_.isEmpty() && !prompt_.isEmpty() && !hasFocus())
        return enabled() ? "normalWithPrompt" : "disabledWithPrompt";
    return SkinnableComponent::skinState();
}

void TextControl::setText(const QString& text) {
    changeProperty(text_, text);
    updateTextDisplay();
}

void TextControl::setRestriction(const QString& characters) {
    restriction_ = characters;
    // "0-9" becomes the class "[0-9]". The empty pattern matches any character, which lifts the
    // restriction.
    allowed_.setPattern(characters.isEmpty() ? QString() : u'[' + characters + u']');
}

void TextControl::setDisplayAsPassword(bool masked) {
    displayAsPassword_ = masked;
    updateTextDisplay();
}

void TextControl::setEnabled(bool enabled) {
    // The base comes first because the field asks enabled() when it follows; disabling ends a
    // running editing even if the focus stays.
    SkinnableComponent::setEnabled(enabled);
    updateTextDisplay();
}

void TextControl::selectRange(int anchor, int caret) {
    if (TextField* field = textDisplay())
        field->select(anchor, caret);
}

void TextControl::bindTextDisplay(const std::shared_ptr<TextField>& field) {
    // Held weakly: once the field is gone, textDisplay() is null and updates do nothing.
    textDisplay_ = field;
    updateTextDisplay();
}

void TextControl::updateTextDisplay() {
    if (TextField* field = textDisplay())
        field->follow(*this);
}

QString TextControl::admit(QStringView inserted, qsizetype room) const {
    QString admitted;
    for (const char32_t codePoint : inserted.toUcs4()) {
        const QString character = QString::fromUcs4(&codePoint, 1);
        if (!allowed_.match(character).hasMatch())
            continue;
        // A character that is not allowed is skipped, but the first that does not fit ends the
        // loop, so that no shorter one behind it slips in. A surrogate pair needs a room of 2.
        if (maxChars_ > 0 && admitted.size() + character.size() > room)
            break;
        admitted += character;
    }
    return admitted;
}

void TextControl::acceptEdit(const QString& text, int caret) {
    // What is new ends at the caret, and begins where the old text and the new one part.
    const QString tail = text.mid(caret);
    // Old "abcd", new "abXcd", caret 3: the tail is "cd", the old head has 2 characters, and the
    // texts part at 2, so "X" is new. With maxChars_ 4 the room is 4 - 2 - 2 = 0: "X" is dropped,
    // the text stays "abcd" and the caret returns to 2.
    const qsizetype oldHead = std::max<qsizetype>(text_.size() - tail.size(), 0);
    const auto parting = std::mismatch(text.begin(), text.begin() + caret, text_.cbegin(), text_.cbegin() + oldHead);
    qsizetype start = parting.first - text.begin();
    // Two emoji can share their first half; stepping back gives admit() the whole character.
    if (start > 0 && text[start - 1].isHighSurrogate())
        --start;

    const QString head =
        text.left(start) + admit(QStringView(text).mid(start, caret - start), maxChars_ - start - tail.size());
    // Compared before setText() overwrites text_.
    const bool changed = head + tail != text_;
    setText(head + tail);
    // The editor was given a text other than its own, which put its caret at the end; this returns
    // it to where the admitted part stops.
    if (text_ != text)
        selectRange(static_cast<int>(head.size()), static_cast<int>(head.size()));
    if (changed)
        dispatchEvent(ControlEvent::CHANGE);
}

void TextControl::onFocusIn() {
    updateSkin();
    updateTextDisplay();
    dispatchEvent(SoftKeyboard::ACTIVATE);
}

void TextControl::onFocusOut() {
    updateSkin();
    updateTextDisplay();
    callLater({this, [this] {
                   // A control that has left the stage by then has no stage, which counts as
                   // closed.
                   if (!SoftKeyboard::isOpen(stage()))
                       dispatchEvent(SoftKeyboard::DEACTIVATE);
               }});
}

void TextControl::onKeyDown(const KeyEvent& event) {
    if (!event.isBackKey() || !stage())
        return;
    event.stopPropagation();
    stage()->moveFocusTo(nullptr);
}

} // namespace fennick::display
