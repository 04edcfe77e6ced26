/*
 * Fills a scrolling list with one radio button per available language and puts a choice into force
 * as soon as it is made. The language code is the value of each button, so it links the list, the
 * stored setting and the selection.
 */
#include "screens/settings/Languages.h"

#include "display/controls/RadioButton.h"
#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/Settings.h"
#include "toolkit/frame/ContentBlocks.h"

namespace fennick::screens {

using namespace display;
using foundation::Localization;
using foundation::Settings;
using toolkit::ContentBlock;

namespace {

/// In dp. All eleven languages fit a screen that is 640 dp high.
constexpr double ROW_HEIGHT = 48;

} // namespace

Languages::Languages()
    : Screen({.title = textId("Select language"), .hasAdBanner = true}), languages_(make<RadioButtonGroup>()) {}

void Languages::createContent() {
    limitContentWidth();
    for (const auto& [code, label] : Localization::availableLanguages()) {
        const auto row = content().add<toolkit::HContent>();
        row->setPadding(Padding::symmetric(ContentBlock::paddingHorizontal(), 0));
        const auto button = row->add<RadioButton>(label, languages_, code);
        button->setFullWidth();
        button->setHeight(dp(ROW_HEIGHT));
    }
    // The stored language is selected before the listener is added, so this first selection is not
    // handled as a choice.
    languages_->setSelectedValue(Settings::languageCode());
    languages_->addEventListener(ControlEvent::CHANGE, this, &Languages::applySelection);
}

// The new code must be in the settings before the language is loaded, because loading goes by the
// settings. The title is translated last.
void Languages::applySelection() {
    Settings::setLanguageCode(languages_->selectedValue().toString());
    Settings::storeToDevice();
    Localization::loadLanguageOfSettings();
    viewContainer().updateTitleTranslation();
}

void Languages::onResize() {
    if (const RadioButton* selected = languages_->selection())
        scroller().ensureElementIsVisible(*selected);
}

} // namespace fennick::screens
