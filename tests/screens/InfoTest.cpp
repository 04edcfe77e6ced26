/*
 * Opens the info screen and checks its version line and the links behind its rows. Addresses go to
 * the fixture's openedUrls instead of a browser, so the tests can compare which were opened and in
 * what order.
 */
#include "screens/help/Info.h"

#include "foundation/appearance/AppAppearance.h"
#include "foundation/settings/Settings.h"
#include "screens/help/LegalNotice.h"
#include "support/AppFixture.h"

namespace fennick::screens {
namespace {

using testing::ContainsRegex;

using InfoTest = test::AppFixture;

TEST_F(InfoTest, TheVersionLineNamesEditionAndDate) {
    for (const bool premium : {false, true}) {
        foundation::AppAppearance::setPremiumEdition(premium);
        open<Info>();
        // Only the form is checked, so a new version or date needs no change here: digits and
        // dots, then PE for the premium edition or FE otherwise, and eight digits.
        EXPECT_THAT(texts().join('\n').toStdString(), ContainsRegex(premium ? R"(Version [0-9.]+ \(PE-[0-9]{8}\))"
                                                                            : R"(Version [0-9.]+ \(FE-[0-9]{8}\))"));
    }
}

TEST_F(InfoTest, ThePrivacyPolicyOpensInItsThreeLanguages) {
    open<Info>();
    for (const char* code : {"de-DE", "en-US", "es-ES", "fr-FR"}) {
        foundation::Settings::setLanguageCode(code);
        tapText("Privacy policy");
    }
    const QString base = configuration::URL_PRIVACY_POLICY;
    // German, English and Spanish each add their folder, such as "de/". French has none and gets
    // the plain base address.
    EXPECT_EQ(openedUrls, QStringList({base + "de/", base + "en/", base + "es/", base}));
    EXPECT_TRUE(active<Info>());
}

TEST_F(InfoTest, OfTheLegalNoticeOnlyTheLinkOpensTheBrowser) {
    open<Info>();
    tapText("Legal notice");
    ASSERT_TRUE(active<LegalNotice>());
    EXPECT_THAT(texts().filter("ClauseAndLaw"), testing::IsEmpty());
    EXPECT_TRUE(tapText(configuration::COMPANY_EMAIL));
    EXPECT_TRUE(tapText("To the developer page"));
    // The e-mail address was tapped first, so anything it opened would stand in this list before
    // the developer page.
    EXPECT_EQ(openedUrls, QStringList{configuration::URL_DEVELOPER_PAGE});
}

} // namespace
} // namespace fennick::screens
