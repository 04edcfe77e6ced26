#include "screens/account/AccountForm.h"

#include "accounts/UserAccount.h"
#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "toolkit/forms/FormUtils.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/layout/Arranging.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using AccountJobs::Outcome;
using foundation::BaseColors;

namespace {

// In dp
constexpr double MAX_COLUMN_WIDTH = 520;
constexpr double MIN_WIDTH_FOR_ROWS = 560;
constexpr double MIN_HEIGHT_FOR_EMBLEM = 620;
constexpr double GAP_BETWEEN_GROUPS = 20;
constexpr double GAP_IN_ROW = 24;
constexpr double GAP_IN_ALTERNATIVE = 8;
constexpr double EMBLEM_SIZE = 96;
constexpr double ALTERNATIVE_BUTTON_WIDTH = 160;

} // namespace

AccountForm::AccountForm(const QString& title)
    : Screen({.title = title, .hasAdBanner = true, .shadedBackground = true, .alwaysScrollable = true}) {}

void AccountForm::createContent() {
    const auto block = content().add<VContent>();
    block->setFullHeight();
    block->setHorizontalAlign(HorizontalAlign::CENTER);
    block->hideSpacer();
    column_ = block->addColumn({.gap = dp(GAP_BETWEEN_GROUPS), .horizontalAlign = HorizontalAlign::CENTER});
    column_->setFullWidth();
    column_->setMaxWidth(dp(MAX_COLUMN_WIDTH));

    createStatusLine();
    createForm();
    addEventListener(KeyEvent::KEY_DOWN, this, &AccountForm::onKeyDown);
    addEventListener(SoftKeyboard::DEACTIVATE, this, &AccountForm::onSoftKeyboardDeactivated);
}

void AccountForm::createStatusLine() {
    flash_ = column_->add<PictorialFlash>();
    flash_->setDefaultStyle({"lTextNormal", BaseColors::GREY});
    flash_->setSuccessStyle({"lTextNormal", BaseColors::GREEN});
    flash_->setErrorStyle({"lTextNormal", BaseColors::DARK_RED});

    const auto* message = dataAs<FlashMessage>() ? dataAs<FlashMessage>() : returnedObjectAs<FlashMessage>();
    showStatus(message ? *message : FlashMessage{});
}

void AccountForm::setEmblem(Symbol symbol) {
    emblem_ = column_->addElementAt(make<VGroup>(ListLayout{.padding = Padding::symmetric(0, dp(8))}), 0);
    const auto disc = emblem_->add<Group>();
    disc->setSize(dp(EMBLEM_SIZE), dp(EMBLEM_SIZE));
    disc->add<Ellipse>(SolidColor{BaseColors::paleColor()})->setFullSize();
    disc->addElement(Symbols::createAndScale(symbol, Symbols::SCALE_FACTOR_XL, BaseColors::primaryColor()))
        ->setConstraints(Constraints::centered());
}

Group& AccountForm::addLine() {
    Group& line = *column_->addColumn({.verticalAlign = VerticalAlign::BOTTOM});
    line.setFullWidth();
    lines_.push_back({&line, GAP_BETWEEN_GROUPS});
    return line;
}

void AccountForm::onResize() {
    if (emblem_)
        setShown(*emblem_, height() >= dp(MIN_HEIGHT_FOR_EMBLEM));
    const bool wide = width() >= dp(MIN_WIDTH_FOR_ROWS);
    for (const auto& [line, gapWhenStacked] : lines_) {
        ListLayout layout = line->listLayout();
        layout.horizontalAlign = HorizontalAlign::CENTER;
        layout.gap = dp(wide ? GAP_IN_ROW : gapWhenStacked);
        setRowOrColumnLayout(*line, wide, layout);
    }
}

void AccountForm::adopt(const std::shared_ptr<FormField>& field) {
    field->setDefaultStyle({"sTextBold", BaseColors::primaryColor()});
    field->setErrorStyle({"sTextBold", BaseColors::DARK_RED});
    field->setLabelForHintsStyle({"sTextNormal", BaseColors::DARK_RED});
    field->setEnabled(true);
    fields_.push_back(field.get());
}

EmailTextInput& AccountForm::addEmailField() {
    auto& field = addField<EmailTextInput>(*column_);
    field.setName(translate("E-mail"));
    field.hintInsert = translate("Insert e-mail!");
    field.hintInvalid = translate("The e-mail is not correct!");
    return field;
}

PasswordTextInput& AccountForm::addPasswordField(Group& parent) {
    auto& field = addField<PasswordTextInput>(parent);
    field.setName(translate("Password"));
    field.minLength = accounts::UserAccount::MIN_PASSWORD_LENGTH;
    field.hintInsert = translate("Insert password!");
    field.hintInvalid =
        translate("The password must be at least {0} characters long!", {QString::number(field.minLength)});
    return field;
}

Button& AccountForm::addButton(Group& parent, const QString& label, double width, const QString& styleName,
                               Task<> task) {
    Button& button = *parent.add<Button>(label, styleName);
    button.setMinWidth(dp(width));
    button.addEventListener(PointerEvent::CLICK, this, std::move(task));
    return button;
}

void AccountForm::addAlternative(const QString& question, const QString& label, Task<> task) {
    const auto block = content().add<VContent>();
    block->setBackgroundColor(BaseColors::paleColor());
    block->setPadding(Padding::symmetric(VContent::paddingHorizontal(), dp(GAP_IN_ALTERNATIVE)));
    block->setVerticalAlign(VerticalAlign::MIDDLE);
    block->hideSpacer();
    lines_.push_back({block.get(), GAP_IN_ALTERNATIVE});
    block->add<Label>(question, "mTextNormal", BaseColors::DARK_GREY);
    addButton(*block, label, ALTERNATIVE_BUTTON_WIDTH, "plainDark", std::move(task));
}

void AccountForm::onKeyDown(const KeyEvent& event) {
    if (event.key != Qt::Key_Return && event.key != Qt::Key_Enter)
        return;
    const auto* target = static_cast<const Element*>(event.target);
    const auto field = std::ranges::find(fields_, target->ancestor<FormField>());
    if (field == fields_.end() || (*field)->focusNextInput())
        return;
    if (const auto next = std::next(field); next != fields_.end())
        (*next)->setFocus();
    else
        FormUtils::bringIntoView(*mainButton_, &scroller());
}

void AccountForm::onSoftKeyboardDeactivated() {
    contentContainer().scrollAfterSoftKeyboardIsDeactivated();
    mainButton_->setFocus();
}

bool AccountForm::validate(const std::vector<FormField*>& fields) {
    FormUtils::hideSoftKeyboard(stage());
    showStatus({});
    for (FormField* field : fields)
        field->validate();

    const auto invalid = std::ranges::find_if_not(fields, &FormField::validated);
    if (invalid == fields.end())
        return true;
    scroller().ensureElementIsVisible(**invalid);
    return false;
}

AccountJobs::Report AccountForm::awaitOutcome(const QString& refusal, std::function<void()> onAccepted) {
    showBusyIndicator();
    const auto onOutcome = [this, refusal, onAccepted = std::move(onAccepted)](Outcome outcome) {
        hideBusyIndicator();
        if (outcome == Outcome::ACCEPTED)
            return onAccepted();
        showStatus({FlashMessage::ERROR_MESSAGE,
                    outcome == Outcome::REFUSED ? refusal : translate("Unable to connect to the server!")});
    };
    return {visit_, onOutcome};
}

void AccountForm::showStatus(const FlashMessage& message) {
    flash_->show(message);
    setShown(*flash_, flash_->label().visible());
    contentContainer().scrollToTheTop();
}

ViewNavigator& AccountForm::quit() {
    visit_ = make<Lifetime>();
    return *navigator();
}

} // namespace fennick::screens
