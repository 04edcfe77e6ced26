/*
 * Lays out the provider's details as headed sections in one block, followed by a link. The texts
 * come from the build configuration, and the headings are translated. Both forms of addSection and
 * addSymbolRow create a full-width group inside the one they are given, so the order of the calls
 * in createContent is the order on the screen.
 */
#include "screens/help/LegalNotice.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "foundation/localization/Localization.h"
#include "platform/BuildConfiguration.h"
#include "platform/UrlOpener.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using namespace configuration;
using foundation::BaseColors;

namespace {

// In dp
constexpr double SECTION_GAP = 24;
constexpr double SYMBOL_GAP = 12;

// Returns the column under the heading, for callers that add more than one text to it. The
// overload below fills it with a single text.
Group& addSection(Group& block, const QString& heading) {
    const auto section = block.addColumn();
    section->setFullWidth();
    addText(*section, heading, "mTextBold", BaseColors::BLACK);
    return *section;
}

void addSection(Group& block, const QString& heading, const QString& text) {
    addText(addSection(block, heading), text, "mTextNormal", BaseColors::BLACK);
}

// Returns the row, so that a caller can make symbol and text clickable together.
Group& addSymbolRow(Group& group, ElementPtr symbol, const QString& text, Rgb color = BaseColors::BLACK) {
    const auto row = group.addRow({.gap = dp(SYMBOL_GAP), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    row->addElement(std::move(symbol));
    addText(*row, text, "mTextNormal", color);
    return *row;
}

} // namespace

LegalNotice::LegalNotice() : Screen({.title = textId("Legal notice"), .hasAdBanner = true}) {}

void LegalNotice::createContent() {
    limitContentWidth();
    const auto block = content().add<VContent>();
    block->hideSpacer();
    block->setGap(dp(SECTION_GAP));

    // The country is a text id and gets translated, while name, street and city are shown as
    // configured.
    addSection(*block, translate("Information in accordance with") + ' ' + translate("ClauseAndLaw"),
               QStringList{COMPANY_NAME, COMPANY_STREET, COMPANY_CITY, translate(COMPANY_COUNTRY)}.join('\r'));
    addSection(*block, translate("Represented by") + ':', COMPANY_REPRESENTATIVE);

    Group& contact = addSection(*block, translate("Contact") + ':');
    addSymbolRow(contact, Symbols::phone(), COMPANY_PHONE);
    addSymbolRow(contact, Symbols::createAndScale(Symbols::FLASH_DEFAULT, Symbols::SCALE_FACTOR_S, BaseColors::GREY),
                 COMPANY_EMAIL);

    // Goes into the block itself and not into the contact section, so it keeps the wider gap to
    // what stands above.
    addSymbolRow(*block, Symbols::externalLink(), translate("To the developer page"), BaseColors::lightColor())
        .addEventListener(PointerEvent::CLICK, this, [] { platform::openUrl(URL_DEVELOPER_PAGE); });
}

} // namespace fennick::screens
