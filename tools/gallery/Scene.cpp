/*
 * Keeps the list of scenes and takes their pictures. Each Scene enters itself in the registry as
 * it is constructed, and a Studio saves the stage as a PNG, prints its path and remembers any
 * failure for the caller to ask about.
 */
#include "gallery/Scene.h"

#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"

#include <cstdio>

namespace fennick::gallery {

using namespace display;

namespace {

/// Little compression: the pictures are looked at and thrown away.
constexpr int PNG_QUALITY = 80;

/// Filled before main() begins, and so not part of the process-wide state that is reset between scenes.
std::vector<const Scene*>& registry() {
    // Made on first use, so scenes in other source files can register whatever the order in which
    // their statics are built.
    static std::vector<const Scene*> scenes;
    return scenes;
}

} // namespace

Studio::Studio(platform::ManualClock& clock, const tools::Screen& screen, QString screenName, QDir folder)
    : StageDriver(clock, screen), screenName_(std::move(screenName)), folder_(std::move(folder)) {}

void Studio::shoot(const QString& subject) {
    const QString path = folder_.filePath(subject + u'-' + screenName_ + ".png");
    // Counted even if saving fails, so that render() does not try a second picture.
    ++shots_;
    if (!grab().save(path, nullptr, PNG_QUALITY)) {
        std::fprintf(stderr, "Cannot write %s\n", qUtf8Printable(path));
        failed_ = true;
        return;
    }
    std::printf("%s\n", qUtf8Printable(path));
    for (const auto& label : findAll<Label>()) {
        // Cut texts are only listed, whereas a layout that does not rest counts as a failure.
        if (label->isTruncated())
            std::printf("    cut short: %s\n", qUtf8Printable(label->text().simplified()));
    }
    if (!stage().atRest()) {
        std::fprintf(stderr, "The layout of %s does not come to rest\n", qUtf8Printable(path));
        failed_ = true;
    }
}

std::shared_ptr<Group> Studio::addPage() {
    stage().setBackgroundColor(foundation::BaseColors::WHITE);
    auto page = stage().addColumn({.gap = dp(12), .padding = Padding::all(dp(16))});
    page->setFullSize();
    return page;
}

Scene::Scene(const char* sceneName, std::function<void(Studio&)> setUpFunction)
    : name(sceneName), setUp(std::move(setUpFunction)) {
    // Keeps the address, so a scene must stay where it is for the whole run, as a namespace-scope
    // constant does.
    registry().push_back(this);
}

const std::vector<const Scene*>& Scene::all() {
    return registry();
}

} // namespace fennick::gallery
