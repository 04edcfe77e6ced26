/*
 * Requests the player's awards and shows them as a grid, or a message in their place. The reply is
 * not handed over by the request but read from the shared AwardSet, which createContent() empties
 * before it starts the request. The same set feeds showGrid() again whenever the screen is
 * resized.
 */
#include "screens/stats/standings/Awards.h"

#include "accounts/routes/AccountRequests.h"
#include "display/navigation/ViewNavigator.h"
#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "screens/stats/standings/AwardControl.h"
#include "toolkit/forms/Flash.h"
#include "toolkit/frame/ContentBlocks.h"

namespace fennick::screens {

using namespace display;
using accounts::AwardSet;

namespace {

// In dp. In a large window the cards stop growing.
constexpr double MAX_GRID_WIDTH_PORTRAIT = 560;
constexpr double MAX_GRID_WIDTH_LANDSCAPE = 1000;

// The instance is null from createContent() until a reply has filled it, so it is tested before
// its source.
bool hasAwards() {
    return AwardSet::instance() && !AwardSet::instance()->source().empty();
}

} // namespace

Awards::Awards() : Screen({.title = textId("Awards"), .hasAdBanner = true}) {}

void Awards::createContent() {
    // Drops the set of an earlier visit. Otherwise a resize during loading would show old awards
    // under the busy indicator.
    AwardSet::setInstance(nullptr);
    content().setHorizontalAlign(HorizontalAlign::CENTER);
    showBusyIndicator();

    request_ = make<accounts::AwardsGetRequest>();
    request_->taskComplete = {this, &Awards::showReply};
    request_->taskAbort = {this, &Awards::showFailure};
    request_->start();
}

void Awards::showReply() {
    hideBusyIndicator();
    // A reply without awards is no failure and gets a message of its own.
    if (hasAwards())
        return showGrid();
    const auto message = make<Label>(translate("No award received so far"), "mTextNormal center");
    message->setFullWidth();
    showMessage(message);
}

void Awards::showFailure() {
    hideBusyIndicator();
    const auto message = make<toolkit::PictorialFlash>();
    message->error(translate("Unable to connect to the server!"));
    showMessage(message);
}

void Awards::showGrid() {
    const double maxWidth = dp(AspectRatio::landscape() ? MAX_GRID_WIDTH_LANDSCAPE : MAX_GRID_WIDTH_PORTRAIT);
    // The cards fix their size when they are built, so a new width calls for a new grid in place
    // of the old one.
    content().removeAllElements();
    content().add<AwardControl>(AwardSet::instance()->source(), std::min(contentContainer().safeWidth(), maxWidth));
}

void Awards::showMessage(const ElementPtr& message) {
    const auto block = content().add<toolkit::VContent>();
    block->setMaxWidth(dp(MAX_GRID_WIDTH_PORTRAIT));
    block->hideSpacer();
    block->addElement(message);
}

void Awards::onResize() {
    // While loading, and when a message is shown, there is no grid to rebuild and the content
    // stays as it is.
    if (hasAwards())
        showGrid();
}

void Awards::onDeactivate() {
    // Relies on createContent() having run, since that is where request_ is set.
    request_->cancel();
}

void Awards::onTopBarClick() {
    navigator()->popToFirstView();
}

} // namespace fennick::screens
