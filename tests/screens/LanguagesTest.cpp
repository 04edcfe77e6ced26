/*
 * Checks that a chosen language applies at once, is stored, and stays visible in the list. The
 * fixture writes small catalogues of its own and initializes Localization with their folder, so
 * the tests do not depend on the real translations. The title of the screen is the one translated
 * text, which makes it the sign of the active language.
 */
#include "screens/settings/Languages.h"

#include "display/controls/Scroller.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/Settings.h"
#include "platform/Files.h"
#include "support/AppFixture.h"

namespace fennick::screens {
namespace {

using foundation::Localization;
using foundation::Settings;

/// Has English and the languages "Tongue a" to "Tongue l", each with its own title for the screen.
class LanguagesTest : public test::AppFixture {
protected:
    LanguagesTest() {
        addCatalogue("en_US", "English", "Select language");
        for (char letter = 'a'; letter <= 'l'; ++letter)
            addCatalogue(QString("x") + letter + "_XX", QString("Tongue ") + letter, QString("Title ") + letter);
        // Comes after the loop, since the catalogues must lie in the folder when it is read.
        Localization::initialize(storage.filePath("locales"));
    }

    void addCatalogue(const QString& folder, const QString& label, const QString& title) {
        // The label stands in quotes in a "#." line, and the single message translates the title.
        // For 'b' the file xb_XX/default.po holds "Tongue b" and "Title b".
        const QString text = "#. '" + label + "'\n\nmsgid \"Select language\"\nmsgstr \"" + title + "\"\n";
        platform::writeFile(storage.filePath("locales/" + folder + "/default.po"), text.toUtf8());
    }

    static QString storedCode() {
        // Reads the settings back from the device first, so that a code which is set but not yet
        // written does not pass.
        Settings::restoreFromDevice();
        return Settings::languageCode();
    }
};

TEST_F(LanguagesTest, AChoiceAppliesAtOnceAndOutlastsEveryWayOut) {
    const std::vector<std::pair<char, std::function<void()>>> waysOut{
        {'b', [this] { tapBackArrow(); }},
        {'c', [this] { pressBack(); }},
        // The window is closed, or the app killed, on this screen.
        {'d', [] {}},
    };
    for (const auto& [letter, leave] : waysOut) {
        open<Languages>();
        // Choosing another language first makes each round switch twice on the same screen; the
        // second choice has to win.
        tapText("Tongue a");
        EXPECT_TRUE(showsText("Title a")) << letter;
        tapText(QString("Tongue ") + letter);
        EXPECT_TRUE(showsText(QString("Title ") + letter)) << letter;
        leave();
        settle();
        // The folder's underscore becomes a hyphen in the code: xb_XX is known as "xb-XX".
        const QString chosen = QString("x") + letter + "-XX";
        EXPECT_EQ(Localization::code(), chosen);
        EXPECT_EQ(storedCode(), chosen);
    }
}

TEST_F(LanguagesTest, TheChosenLanguageStaysInViewWhenTheScreenTurns) {
    // The last of the added languages, which is hidden in a list that is not scrolled far enough.
    Settings::setLanguageCode("xl-XX");
    resize(400, 700);
    const auto screen = open<Languages>();
    // The first round checks the upright window as opened, the second one the window after the
    // turn.
    for (int turn = 0; turn < 2; ++turn, rotate())
        EXPECT_TRUE(screen->scroller().stageBounds().contains(centerOf(*findText("Tongue l")))) << turn;
}

} // namespace
} // namespace fennick::screens
