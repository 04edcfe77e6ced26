/*
 * Shows the app's icon with its name, version and rights, and below them two bars that lead on.
 * One bar pushes the LegalNotice screen, the other opens a web address outside the navigator.
 * createContent builds the elements once and keeps the icon's block and the column of texts as
 * members. onResize then arranges those two for the orientation, so it relies on createContent
 * having run.
 */
#include "screens/help/Info.h"

#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/navigation/ViewNavigator.h"
#include "display/stage/AspectRatio.h"
#include "foundation/appearance/AppAppearance.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/Settings.h"
#include "platform/ApplicationDescriptor.h"
#include "platform/Files.h"
#include "platform/UrlOpener.h"
#include "screens/help/LegalNotice.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/symbols/Symbols.h"

namespace fennick::screens {

using namespace display;
using namespace toolkit;
using foundation::AppAppearance;
using foundation::BaseColors;
using platform::ApplicationDescriptor;

namespace {

// In dp
constexpr double ICON_GAP = 24;
constexpr double PADDING_IN_PORTRAIT = 40;

// Puts the edition and the date in brackets behind the version label. The date loses its own
// hyphens, so the one that remains separates it from the edition.
QString versionLine() {
    return translate("Version") + ' ' + ApplicationDescriptor::VERSION_LABEL + " (" + Info::editionAbbreviation() +
           '-' + QString(Info::VERSION_DATE).remove('-') + ')';
}

void openPrivacyPolicy() {
    const QString base = configuration::URL_PRIVACY_POLICY;
    if (base.isEmpty())
        return;
    // The first two letters of a listed code are appended straight to the base address: "de-DE"
    // opens the base followed by "de/". Any other language gets the base address itself.
    const QString code = foundation::Settings::languageCode();
    const bool translated = code == "de-DE" || code == "en-US" || code == "es-ES";
    platform::openUrl(translated ? base + code.left(2) + '/' : base);
}

} // namespace

QString Info::editionAbbreviation() {
    return AppAppearance::premiumEdition() ? PREMIUM_EDITION : FREE_EDITION;
}

Info::Info() : Screen({.title = textId("Info"), .hasAdBanner = true}) {}

void Info::createContent() {
    limitContentWidth();
    createAboutBlock();
    const auto openLegalNotice = [this] { navigator()->pushView<LegalNotice>(); };
    content().add<HContentBar>(translate("Legal notice"))->onClick({this, openLegalNotice});
    content().add<HContentBar>(translate("Privacy policy"))->onClick({this, [] { openPrivacyPolicy(); }});
}

void Info::createAboutBlock() {
    aboutBlock_ = content().add<VContent>();
    const Picture icon = Picture::fromFile(platform::installPath(AppAppearance::appIcon()));
    aboutBlock_->addElement(Symbols::createAndScale(icon, Symbols::SCALE_FACTOR_S))
        ->setFilters({DropShadow{.alpha = 0.5, .blur = 8, .angle = 90, .distance = 2}});

    // The column comes after the icon, which therefore stands first in either layout.
    aboutTexts_ = aboutBlock_->addColumn();
    aboutTexts_->add<Label>(QString(ApplicationDescriptor::NAME).toUpper(), "xxlTextBold", BaseColors::BLACK);
    aboutTexts_->add<Label>(versionLine(), "mTextNormal", BaseColors::BLACK);
    aboutTexts_->add<Label>(QString(ApplicationDescriptor::RIGHTS) + '\r' + translate("All rights reserved."),
                            "sTextNormal", BaseColors::BLACK);
}

void Info::onResize() {
    // Landscape puts icon and texts in a row, with the usual vertical padding. Portrait stacks
    // them with 40 dp above and below.
    const bool landscape = AspectRatio::landscape();
    const double padding = landscape ? ContentBlock::paddingVertical() : dp(PADDING_IN_PORTRAIT);
    const ListLayout layout{dp(ICON_GAP), Padding::symmetric(ContentBlock::paddingHorizontal(), padding),
                            HorizontalAlign::CENTER, VerticalAlign::MIDDLE};
    setRowOrColumnLayout(*aboutBlock_, landscape, layout);
    // The column and its text style get the same alignment, so the labels and the lines within
    // them agree: left beside the icon, centred beneath it.
    const HorizontalAlign align = landscape ? HorizontalAlign::LEFT : HorizontalAlign::CENTER;
    aboutTexts_->setHorizontalAlign(align);
    aboutTexts_->setStyle(Style::TEXT_ALIGN, align);
}

} // namespace fennick::screens
