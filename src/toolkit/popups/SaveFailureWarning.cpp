/*
 * Queues the files whose saving failed and shows one warning at a time over the active screen. A
 * failure enters its file in the set and tries to show it; closing the warning removes the file
 * and tries the next. A change of view tries again too, for files still in the set.
 */
#include "toolkit/popups/SaveFailureWarning.h"

#include "display/navigation/ViewNavigator.h"
#include "foundation/localization/Localization.h"
#include "game/log/GameLogging.h"
#include "toolkit/frame/Screen.h"
#include "toolkit/popups/Warning.h"

namespace fennick::toolkit {

using foundation::SavedFile;
using foundation::SaveFailures;

namespace {

struct Installed {
    std::shared_ptr<SaveFailureWarning> warning;
};

// Called when the warning is about to open, so the text reflects the booking at that moment, not
// at the failure.
QString messageOf(SavedFile file) {
    if (file == SavedFile::GAME)
        return translate("The game could not be saved!");
    // The settings hold the results, and the player should know that one is at stake.
    return game::GameLogging::instance().bookingUnstored()
               ? translate("The settings could not be saved! The result of the game is not stored yet.")
               : translate("The settings could not be saved!");
}

} // namespace

void SaveFailureWarning::install() {
    auto& installed = processWide<Installed>().warning;
    installed = make<SaveFailureWarning>();
    SaveFailures::staticEventDispatcher().addEventListener(SaveFailures::FAILED, installed.get(),
                                                           &SaveFailureWarning::onFailure);
}

void SaveFailureWarning::onFailure(const foundation::SaveFailureEvent& event) {
    // A file that is already waiting is not entered twice, so repeated failures do not stack up
    // warnings.
    if (untold_.insert(event.file).second)
        show();
}

void SaveFailureWarning::show() {
    display::ViewNavigator* navigator = display::ViewNavigator::current();
    // If both files fail, the second call ends here while the first warning is open, and its
    // closing brings up the second.
    if (untold_.empty() || !open_.expired() || !navigator)
        return;
    // Comes before the check of the screen: if the active view is no ScreenBase, the next change
    // of view gives another chance.
    navigator->addEventListener(display::ViewNavigator::VIEW_CHANGE, this, &SaveFailureWarning::show);
    auto* screen = dynamic_cast<ScreenBase*>(navigator->activeView());
    if (!screen)
        return;

    const SavedFile file = *untold_.begin();
    const auto warning = make<Warning>(messageOf(file));
    open_ = warning;
    const auto onClose = [this, file] {
        // The file and the open warning must both be cleared before show(), which would otherwise
        // pick the same file again or return early.
        untold_.erase(file);
        open_.reset();
        show();
    };
    screen->openPopup(warning, {this, onClose});
}

} // namespace fennick::toolkit
