// Remakes every picture and sound of the game: fennick-artwork DRAWINGS ASSETS
#include "Cards.h"
#include "Pictures.h"
#include "Sounds.h"
#include "sandbox/Headless.h"

#include <QDir>
#include <QGuiApplication>

#include <iostream>

int main(int argc, char** argv) {
    using namespace fennick::artwork;

    const fennick::tools::Headless headless;
    const QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    // The program's own name counts as the first of the three.
    if (arguments.size() != 3) {
        std::cerr << "usage: fennick-artwork DRAWINGS_FOLDER ASSETS_FOLDER\n";
        return 2;
    }
    // Made absolute before setCurrent below, or a relative drawings folder would be sought inside
    // the assets folder.
    QDir::addSearchPath("drawings", QDir(arguments[1]).absolutePath());

    try {
        // An existing folder is fine for mkpath. Once it is the current one, relative names such
        // as snd/ land in it.
        if (!QDir().mkpath(arguments[2]) || !QDir::setCurrent(arguments[2]))
            throw std::runtime_error("cannot enter " + arguments[2].toStdString());
        makeCards();
        makeBranding();
        makeOptionPictures();
        makeTitleBadges();
        makeManualPictures();
        makeSounds();
    } catch (const std::exception& error) {
        // Files written before the failure stay.
        std::cerr << "fennick-artwork: " << error.what() << '\n';
        return 1;
    }
}
