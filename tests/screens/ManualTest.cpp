/*
 * Checks the page that HtmlManual builds from its template and the view that shows it. The first
 * test hands over small templates with a style sheet and two pictures and compares the whole
 * result. The others use the app's own manual, once in Turkish and once in the smallest window.
 */
#include "screens/help/Manual.h"
#include "display/text/WebView.h"
#include "screens/help/HtmlManual.h"
#include "support/AppFixture.h"

#include <QTextDocument>

namespace fennick::screens {
namespace {

using ManualTest = test::AppFixture;

TEST_F(ManualTest, TranslatesMarkedElementsAndInlinesEachResourceOnce) {
    // Pairs of template and expected page. A marked element loses its attributes and keeps its
    // text if there is no translation. An empty marked element ends the translating, so the marker
    // behind it stays, and an unclosed one loses just the marker. The first link and the first
    // picture are replaced by their content, their repetitions are left alone.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<b data-l10n>More from {0}</b>: <i data-l10n class="lost">Unknown</i>)",
         "<b>More\u00A0from {0}</b>: <i>Unknown</i>"},
        {"<b data-l10n></b><i data-l10n>Later</i>", "<b></b><i data-l10n>Later</i>"},
        {"<b data-l10n>never closed", "<b>never closed"},
        {R"(<link rel="stylesheet" href="manual.css"/><link rel="stylesheet" href="manual.css"/>)",
         R"(<style>b data-l10n{}</style><link rel="stylesheet" href="manual.css"/>)"},
        {R"(<img src="image2.png"/><img src="image2.png"/>)",
         R"(<img src="data:image/png;base64,dHdv"/><img src="image2.png"/>)"},
    };
    for (const auto& [htmlTemplate, page] : cases) {
        // The style sheet contains the marker's own text, which must come through unchanged.
        // Pictures count from 1, so image2.png receives "two".
        HtmlManual::instantiate(htmlTemplate, "b data-l10n{}", {"one", "two"});
        EXPECT_EQ(HtmlManual::instance().createTranslatedHtml(), QString(page));
    }
}

TEST_F(ManualTest, TurkishHeadingsKeepTheirDots) {
    loadLanguage("tr-TR");
    // Turkish has two letters I, and the capital of the dotted one is "İ"; a plain "I" would be a
    // spelling mistake.
    EXPECT_TRUE(HtmlManual::instance().createTranslatedHtml().contains(u">STOK DESTESİ</h5>"));
}

TEST_F(ManualTest, FitsTheSmallestWindowWithAllPicturesAndNoMarker) {
    const QString page = HtmlManual::instance().createTranslatedHtml();
    EXPECT_FALSE(page.contains("data-l10n"));
    // Counts the pictures by the beginning of their encoded data: each one has to be inlined.
    EXPECT_EQ(page.count("base64,iVBOR"), HtmlManual::MAX_IMAGES);

    resize(360, 640);
    open<Manual>();
    const auto view = find<display::WebView>();
    EXPECT_EQ(view->width(), 360);
    // The laid out page may be no wider than the view, or its right side would be cut off.
    EXPECT_LE(view->document().size().width(), 360);
    EXPECT_FALSE(view->document().toPlainText().contains("Detailed Description"));

    wheel(centerOf(*view), -5);
    wait(1s);
    // Makes sure that the page has moved; otherwise the return to 0 after the turn would prove
    // nothing.
    EXPECT_GT(view->verticalScrollPosition(), 0);
    rotate();
    EXPECT_EQ(view->verticalScrollPosition(), 0);
}

} // namespace
} // namespace fennick::screens
