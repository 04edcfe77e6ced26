#include "screens/help/Manual.h"

#include "display/text/WebView.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "screens/help/HtmlManual.h"

namespace fennick::screens {

using namespace display;

namespace {

/// In dp. Longer lines are hard to read.
constexpr double MAX_PAGE_WIDTH = 780;

} // namespace

Manual::Manual() : Screen({.title = textId("Manual"), .hasAdBanner = true}) {}

void Manual::createContent() {
    content().setFullHeight();
    content().setHorizontalAlign(HorizontalAlign::CENTER);

    const auto webView = content().add<WebView>();
    webView->setFullSize();
    webView->setMaxWidth(dp(MAX_PAGE_WIDTH));
    webView->loadString(HtmlManual::instance().createTranslatedHtml());
    // The view reflows the page by itself, after which the old position would show some other passage.
    webView->addEventListener(ElementEvent::RESIZE, webView, [&view = *webView] { view.setVerticalScrollPosition(0); });
}

} // namespace fennick::screens
