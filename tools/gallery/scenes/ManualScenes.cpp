/*
 * Photographs the help text one screenful at a time until its end.
 */
#include "app-state/AppState.h"
#include "display/text/WebView.h"
#include "gallery/Scene.h"
#include "screens/help/Manual.h"

namespace fennick::gallery {

namespace {

const Scene manual("manual", [](Studio& studio) {
    tools::loadAppState(studio);
    tools::openScreen<screens::Manual>(studio);
    const auto view = studio.find<display::WebView>();
    for (int page = 0;; ++page) {
        view->setVerticalScrollPosition(page * view->height());
        view->clampScrollPosition();
        studio.shoot(u"manual-%1"_qs.arg(page + 1, 2, 10, QChar(u'0')));
        // With a height of 600 and a range of 1000, page 2 asks for 1200 and is clamped to 1000,
        // so its shot is the last.
        if (view->verticalScrollPosition() < page * view->height())
            break;
    }
});

} // namespace

} // namespace fennick::gallery
