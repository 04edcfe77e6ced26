#include "screens/account/FormRemoveAccount.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using accounts::Authentication;
using foundation::BaseColors;

namespace {

// In dp
constexpr double BUTTON_WIDTH = 180;
constexpr double GAP = 16;
constexpr double GAP_BETWEEN_LINES = 4;

void addText(Group& parent, const QString& text, const QString& styleName, Rgb color = BaseColors::GREY) {
    parent.add<Label>(text, styleName, color)->setFullWidth();
}

} // namespace

FormRemoveAccount::FormRemoveAccount() : AccountForm(textId("Remove user account")) {}

void FormRemoveAccount::createForm() {
    column().setGap(dp(GAP));
    addText(column(), translate("Are you sure you want to remove your account?"), "lTextMedium", BaseColors::BLACK);
    addAccountCard();
    addText(column(), translate("RemoveAccountHint"), "mTextNormal");
    addButton(column(), translate("Remove account"), BUTTON_WIDTH, "plainWarn", {this, &FormRemoveAccount::remove});
}

void FormRemoveAccount::addAccountCard() {
    const auto card = column().add<Group>();
    card->setFullWidth();
    card->add<Border>(BaseColors::LIGHT_GREY);

    const auto row = card->addRow(
        {.gap = dp(GAP), .padding = Padding::symmetric(dp(GAP), dp(GAP / 2)), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    row->addElement(Symbols::createAndScale(Symbols::USER_REMOVE, Symbols::SCALE_FACTOR_XXL, BaseColors::darkColor()));

    const auto lines = row->addColumn({.gap = dp(GAP_BETWEEN_LINES)});
    lines->setFullWidth();
    addText(*lines, Authentication::signedOnAs(), "mTextMedium");
    addText(*lines, translate("E-mail") + ": " + Authentication::userAccount().email, "sTextNormal");
}

void FormRemoveAccount::remove() {
    const auto removed = [this] {
        returnObject_ = FlashMessage{FlashMessage::SUCCESS_MESSAGE, translate("User account has been removed!")};
        quit().popView();
    };
    AccountJobs::remove(awaitOutcome(translate("User account could not be removed!"), removed));
}

} // namespace fennick::screens
