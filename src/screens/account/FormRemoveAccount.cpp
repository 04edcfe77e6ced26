#include "screens/account/FormRemoveAccount.h"

#include "accounts/Authentication.h"
#include "foundation/localization/Localization.h"
#include "toolkit/layout/Boxes.h"
#include "toolkit/layout/Texts.h"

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

} // namespace

FormRemoveAccount::FormRemoveAccount() : AccountForm(textId("Remove user account")) {}

void FormRemoveAccount::createForm() {
    column().setGap(dp(GAP));
    addText(column(), translate("Are you sure you want to remove your account?"), "lTextMedium", BaseColors::BLACK);
    addAccountCard();
    addText(column(), translate("RemoveAccountHint"), "mTextNormal", BaseColors::GREY);
    addButton(column(), translate("Remove account"), BUTTON_WIDTH, "plainWarn", {this, &FormRemoveAccount::remove});
}

void FormRemoveAccount::addAccountCard() {
    const auto card = column().add<Box>();
    card->setRowLayout(
        {.gap = dp(GAP), .padding = Padding::symmetric(dp(GAP), dp(GAP / 2)), .verticalAlign = VerticalAlign::MIDDLE});
    card->addElement(Symbols::createAndScale(Symbols::USER_REMOVE, Symbols::SCALE_FACTOR_XXL, BaseColors::darkColor()));

    const auto lines = card->addColumn({.gap = dp(GAP_BETWEEN_LINES)});
    lines->setFullWidth();
    addText(*lines, Authentication::signedOnAs(), "mTextMedium", BaseColors::GREY);
    addText(*lines, translate("E-mail") + ": " + Authentication::userAccount().email, "sTextNormal", BaseColors::GREY);
}

void FormRemoveAccount::remove() {
    const auto removed = [this] {
        returnObject_ = FlashMessage{FlashMessage::SUCCESS_MESSAGE, translate("User account has been removed!")};
        quit().popView();
    };
    AccountJobs::remove(awaitOutcome(translate("User account could not be removed!"), removed));
}

} // namespace fennick::screens
