/*
 * Records the outcome of each write and keeps the set of files whose last write failed, so that
 * listeners hear of a failure once while the log gets every one.
 */
#include "foundation/settings/SaveFailures.h"

#include "foundation/PropertyChange.h"
#include "foundation/SystemLogging.h"

#include <set>

namespace fennick::foundation {

namespace {

/// Those that have failed since they were last written.
struct FailedFiles {
    std::set<SavedFile> files;
};

} // namespace

bool SaveFailures::note(SavedFile file, bool written) {
    std::set<SavedFile>& failed = processWide<FailedFiles>().files;
    if (written) {
        failed.erase(file);
        return true;
    }
    SystemLogging::addEntry(file == SavedFile::GAME ? "The game could not be saved" : "The settings could not be saved",
                            "Storage");
    // insert() reports true only for a file not yet in the set; a successful write removes it
    // above, so the next failure is announced again.
    if (failed.insert(file).second)
        staticEventDispatcher().dispatchEvent(FAILED, {{}, file});
    return false;
}

EventDispatcher& SaveFailures::staticEventDispatcher() {
    return classDispatcher<SaveFailures>();
}

} // namespace fennick::foundation
