// Renders every control, screen and pop-up to PNG files, in three screen sizes, to be looked at.

#include "foundation/localization/Localization.h"
#include "gallery/Scene.h"
#include "sandbox/Headless.h"
#include "sandbox/Sandbox.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace {

using namespace fennick;

struct NamedScreen {
    QString name;
    tools::Screen screen;
};

/// The usual three, unless windows such as "360x640" are asked for. Empty if one of those is malformed.
std::vector<NamedScreen> screensOf(const QStringList& windows) {
    if (windows.isEmpty())
        return {
            {"portrait", tools::PHONE_PORTRAIT}, {"landscape", tools::PHONE_LANDSCAPE}, {"desktop", tools::DESKTOP}};
    std::vector<NamedScreen> screens;
    for (const QString& window : windows) {
        // "360x640" gives 360 and 640. "360" leaves the height at 0, and so does "360x640x2",
        // since its second part is read as "640x2" and is no number.
        const QSize size(window.section(u'x', 0, 0).toInt(), window.section(u'x', 1).toInt());
        // One malformed window discards the others too, and main() then shows the help.
        if (size.isEmpty())
            return {};
        // The text of the window doubles as the size's name, and so ends up in the names of the
        // files.
        screens.push_back({window, {size}});
    }
    return screens;
}

bool speaks(const QString& language) {
    // A sandbox of its own, which is gone again before the first scene is rendered.
    const tools::Sandbox sandbox;
    const auto languages = foundation::Localization::availableLanguages();
    return std::ranges::find(languages, language, &foundation::Language::code) != languages.end();
}

bool render(const gallery::Scene& scene, const NamedScreen& size, const QDir& folder, const QString& language) {
    // Declared first and so destroyed last, after the studio that uses its clock.
    const tools::Sandbox sandbox;
    // The language is in place before the studio is made, so that the scene builds its texts in
    // it.
    sandbox.device.language = language;
    foundation::Localization::setLanguageTo(language);
    foundation::Localization::restoreFromDevice();

    gallery::Studio studio(sandbox.clock, size.screen, size.name, folder);
    scene.setUp(studio);
    // A scene that has taken pictures itself gets no further one.
    if (studio.shots() == 0)
        studio.shoot(scene.name);
    return !studio.failed();
}

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qUtf8Printable(message));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    // Made ahead of QApplication, which picks its platform as it is constructed.
    const tools::Headless headless;
    const QApplication application(argc, argv);

    const QCommandLineOption only("only", "Renders only the scenes whose \"<scene>-<size>\" contains this.", "text");
    const QCommandLineOption language("language", "The language of the texts, such as de-DE.", "code", "en-US");
    const QCommandLineOption window("window", "A size in dp to use instead, such as 360x640. May be repeated.", "WxH");
    QCommandLineParser parser;
    parser.setApplicationDescription("Renders every control, screen and pop-up of Fennick to PNG files.");
    parser.addHelpOption();
    parser.addOptions({only, language, window});
    parser.addPositionalArgument("DIR", "The folder for the pictures.");
    parser.process(application);
    const auto screens = screensOf(parser.values(window));
    // showHelp() ends the process, so the code below can rely on one folder and at least one
    // screen.
    if (parser.positionalArguments().size() != 1 || screens.empty())
        parser.showHelp(EXIT_FAILURE);

    const QDir folder(parser.positionalArguments().front());
    if (!speaks(parser.value(language)))
        return fail("There is no catalogue for " + parser.value(language));
    if (!folder.mkpath("."))
        return fail("Cannot make the folder " + folder.path());

    int rendered = 0;
    bool allWell = true;
    for (const gallery::Scene* scene : gallery::Scene::all()) {
        for (const NamedScreen& size : screens) {
            // The text is sought in names such as "buttons-portrait", so "landscape" picks that
            // size of every scene. Without the option, each name passes.
            if (!(QString(scene->name) + u'-' + size.name).contains(parser.value(only)))
                continue;
            // render() stands to the left of &&, so an earlier failure does not keep later scenes
            // from being rendered.
            allWell = render(*scene, size, folder, parser.value(language)) && allWell;
            ++rendered;
        }
    }
    // A mistyped filter would otherwise pass for success without a single picture.
    if (rendered == 0)
        return fail("No scene matches " + parser.value(only));
    return allWell ? EXIT_SUCCESS : EXIT_FAILURE;
}
