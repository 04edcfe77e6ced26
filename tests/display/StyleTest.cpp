/*
 * Sets values on style declarations, on parents and on labels, and checks which one a label ends
 * up with, also after a declaration or the screen density changes. The declarations belong to the
 * one StyleManager, so a set() there reaches labels that exist already as well as those made
 * later. The last test looks at the font faces that the family names lead to.
 */
#include "display/elements/Label.h"
#include "display/style/Fonts.h"
#include "display/style/StyleManager.h"
#include "display/style/StylesheetSet.h"
#include "support/gui/StageFixture.h"
#include "theme/StyleSheet.h"

#include <QRawFont>

namespace fennick::display {

namespace {

class StyleTest : public test::StageFixture {
protected:
    // Reads the declaration itself, without an element that might add a value of its own; 0 stands
    // for a selector without a size.
    static double declaredSize(const QString& selector) {
        return StyleManager::instance().declaration(selector).get(Style::FONT_SIZE).value_or(0);
    }

    StyleManager& sheet = StyleManager::instance();
};

TEST_F(StyleTest, OwnValueThenStyleNamesThenKindThenParent) {
    auto parent = show<Group>();
    auto label = parent->add<Label>("text", "first second");
    EXPECT_EQ(label->style(Style::COLOR), std::nullopt);

    parent->setStyle(Style::COLOR, 0);
    EXPECT_EQ(label->style(Style::COLOR), Rgb{0}) << "0 is a value";
    // Each selector is stronger than the one before it and gets the next number, so the label must
    // show the new value every time. The parent's 0 loses to the weakest of them.
    Rgb next = 1;
    for (const char* selector : {"Label", ".first", "Label.first", ".second", "Label.second"}) {
        sheet.declaration(selector).set(Style::COLOR, next);
        EXPECT_EQ(label->color(), next++) << selector;
    }
    label->setColor(99);
    EXPECT_EQ(label->color(), 99U);
    label->clearStyle(Style::COLOR);
    // The name that comes last wins: "Label.first" holds 3 and now beats the 5 of "Label.second".
    label->setStyleName("second first");
    EXPECT_EQ(label->color(), 3U);
}

TEST_F(StyleTest, BackgroundsDoNotInherit) {
    auto parent = show<Group>();
    parent->setStyle(Style::BACKGROUND_COLOR, 0xFF0000);
    EXPECT_EQ(parent->add<Group>()->style(Style::BACKGROUND_COLOR), std::nullopt);
}

TEST_F(StyleTest, ABoundValueIsAskedAtEachReading) {
    Rgb theme = 1;
    sheet.declaration("Label").bind(Style::COLOR, [&] { return theme; });
    // The value changes after the binding, so a copy taken by bind() would still give 1.
    theme = 2;
    EXPECT_EQ(make<Label>()->color(), 2U);
}

TEST_F(StyleTest, LabelsFollowAChangedDeclarationEvenIfTheyWereOffTheStage) {
    sheet.declaration("Label.badge").set(Style::FONT_SIZE, 10);
    auto shown = show<Label>("12345", "badge");
    auto away = show<Label>("12345", "badge");
    const double width = shown->width();
    // This label is off the stage while the size changes and has to catch up when it returns.
    away->removeFromParent();

    sheet.declaration("Label.badge").set(Style::FONT_SIZE, 30);
    stage().addElement(away);
    settle();
    EXPECT_NEAR(shown->width(), 3 * width, 3);
    EXPECT_EQ(away->size(), shown->size());
}

TEST_F(StyleTest, FontSizesAreScaledFromTheirOriginWithoutRounding) {
    device.density = 240;
    theme::applyStyleSheet();
    // Set after the style sheet is applied, so that the theme's own sizes cannot replace these
    // two.
    sheet.declaration("Label.sTextBold").set(Style::FONT_SIZE, 13);
    sheet.declaration("Label.largeCard").set(Style::FONT_SIZE, 11);
    StylesheetSet::adjustStylesheetProperties(sheet);
    StylesheetSet::adjustDeclarationStyles();
    // Density 240 scales by 1.5, and 13 * 1.5 = 19.5 keeps its fraction.
    EXPECT_EQ(declaredSize("Label.sTextBold"), 19.5);
    EXPECT_EQ(declaredSize("TextArea"), 24);
    EXPECT_EQ(declaredSize("Label.largeCard"), 11) << "not one of the scaled styles";

    // The reset brings back the declared 13. Scaling therefore starts from there again and gives
    // 19.5, not 19.5 * 1.5 = 29.25.
    StylesheetSet::resetDeclarationStyles();
    EXPECT_EQ(declaredSize("Label.sTextBold"), 13);
    StylesheetSet::adjustDeclarationStyles();
    EXPECT_EQ(declaredSize("Label.sTextBold"), 19.5);
}

TEST_F(StyleTest, EachFamilyHasItsOwnFace) {
    const std::vector<std::pair<QString, QString>> faces{{FontFamily::UI_LIGHT, "Light"},
                                                         {FontFamily::UI_MEDIUM, "Medium"},
                                                         {FontFamily::UI_BLACK_ITALIC, "Black Italic"},
                                                         {FontFamily::CARD_RANK_SERIF, "Condensed Bold"},
                                                         {"NoSuchFamily", "Regular"}};
    // A QFont only holds the request; the raw font tells which face was really chosen. An unknown
    // family ends at the regular face.
    for (const auto& [family, styleName] : faces)
        EXPECT_EQ(QRawFont::fromFont(fontFor(family, 20)).styleName(), styleName);

    // A font that failed to load supports no character, so this also shows that the resource is
    // built in.
    const QRawFont fallback(QString(":/fonts/DejaVuSans.ttf"), 20);
    for (const uint sign : {0x2300, 0x202F, 0x2191, 0x2193})
        EXPECT_TRUE(fallback.supportsCharacter(sign)) << sign;
}

} // namespace

} // namespace fennick::display
