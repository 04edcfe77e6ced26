// The skins and modes of the theme that no screen shows.

#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "gallery/Scene.h"
#include "theme/hosts/ActionBar.h"
#include "theme/hosts/List.h"
#include "theme/hosts/TabbedViewNavigator.h"
#include "theme/skins/ButtonSkins.h"
#include "theme/skins/NativeTextSkins.h"

namespace fennick::gallery {

namespace {

using namespace display;
using namespace theme;
using namespace theme::SkinStyle;
using foundation::BaseColors;

// Sets the skin as a style on the button itself, so that it takes the place of the one the theme
// would choose. The button belongs to no group yet; the caller adds it.
template <class Skin>
std::shared_ptr<Button> skinnedButton(const QString& label, const QString& styleName = {}) {
    auto button = make<Button>(label, styleName);
    button->setStyle(Style::SKIN, skinClass<Skin>());
    return button;
}

// The skin is a parameter of its own because one control is shown with several: TextInput with the
// plain and the scrolling one. An empty text lets the prompt show.
template <class Control, class Skin>
void addNativeText(Group& row, BorderMode mode, const QString& text) {
    const auto control = row.add<Control>();
    control->setStyle(Style::SKIN, skinClass<Skin>());
    control->setStyle(CONTENT_BACKGROUND_BORDER, mode);
    control->setStyle(CONTENT_BACKGROUND_COLOR, BaseColors::PALE_GREY);
    control->setFullWidth();
    control->setPrompt("Prompt");
    control->setText(text);
}

const Scene buttons("skins-buttons", [](Studio& studio) {
    const auto page = studio.addPage();
    const auto addRow = [&page] {
        auto row = page->addRow({.gap = dp(12), .verticalAlign = VerticalAlign::MIDDLE});
        row->setFullWidth();
        return row;
    };
    // The first row shows the buttons up, the second the same four held down.
    for (const bool down : {false, true}) {
        const auto row = addRow();
        // Only the first pair spells out its type; the element type of the list is deduced from
        // it, and the other entries are converted to it.
        for (const auto& [label, mode] : {std::pair{"Reverse", BorderMode::REVERSE},
                                          {"Raised", BorderMode::RAISED},
                                          {"Round", BorderMode::ROUNDED},
                                          {"Empty", BorderMode::ROUNDED_EMPTY}}) {
            // The empty border alone takes the style name "flat"; the other three modes use
            // "plainDark".
            const auto button = row->add<Button>(label, mode == BorderMode::ROUNDED_EMPTY ? "flat" : "plainDark");
            button->setStyle(CONTENT_BACKGROUND_BORDER, mode);
            button->setStyle(CHROME_COLOR, BaseColors::primaryColor());
            button->setHeldDown(down);
        }
    }
    // Not const, since the same variable is set to the two rows of text fields further down.
    auto row = addRow();
    row->addElement(skinnedButton<ButtonCircleSkin>("+", "plainDark"))->setSize(dp(40), dp(40));
    for (const BorderMode mode : {BorderMode::RAISED, BorderMode::FLAT})
        row->addElement(skinnedButton<NumericStepperButtonSkin>({}))->setStyle(CONTENT_BACKGROUND_BORDER, mode);
    row->addElement(skinnedButton<HScrollBarThumbSkin>({}))->setSize(dp(60), dp(8));

    row = addRow();
    addNativeText<TextInput, NativeTextInputSkin>(*row, BorderMode::FLAT, {});
    addNativeText<TextInput, ScrollingNativeTextInputSkin>(*row, BorderMode::RECTANGLE, "Rectangle");
    addNativeText<TextInput, NativeTextInputSkin>(*row, BorderMode::NO_BORDER, "No border");
    row = addRow();
    addNativeText<TextArea, NativeTextAreaSkin>(*row, BorderMode::FLAT, {});
    addNativeText<TextArea, ScrollingNativeTextAreaSkin>(*row, BorderMode::RECTANGLE, "An area");
    studio.settle();
});

const Scene bars("skins-bars", [](Studio& studio) {
    const auto page = studio.addPage();
    for (const HorizontalAlign align : {HorizontalAlign::LEFT, HorizontalAlign::CENTER}) {
        const auto bar = page->add<ActionBar>();
        bar->setFullWidth();
        bar->setTitle("Ranking");
        bar->setTitlePadding(Padding::symmetric(dp(12), 0));
        bar->setStyle(TITLE_ALIGN, align);
        bar->setNavigationContent({skinnedButton<TransparentNavigationButtonSkin>("Back", "plainDark")});
        const auto share = skinnedButton<TransparentActionButtonSkin>("Share", "plainDark");
        // Ties the second choice to the first: the left-aligned bar shows the button up and the
        // centred one shows it held down, so two bars cover both.
        share->setHeldDown(align == HorizontalAlign::CENTER);
        bar->setActionContent({share});
    }
    // The middle item is selected in both bars, so they differ only in being enabled.
    for (const bool enabled : {true, false}) {
        const auto bar = page->add<ButtonBar>();
        bar->setItems({{"Day"}, {"Week"}, {"Month"}});
        bar->setSelectedIndex(1);
        bar->setEnabled(enabled);
    }
    const auto navigator = page->add<TabbedViewNavigator>();
    navigator->setFullWidth();
    navigator->setHeight(dp(100));
    const auto first = navigator->addTab("Offline");
    // Added before the label, so that it lies beneath the text.
    first->add<Rect>(SolidColor{BaseColors::paleColor()})->setFullSize();
    first->add<Label>("The first tab")->setConstraints(Constraints::centered());
    navigator->addTab("Online");
    navigator->addTab("Friends")->setEnabled(false);
    studio.settle();
});

const Scene lists("skins-lists", [](Studio& studio) {
    const auto row = studio.addPage()->addRow({.gap = dp(16)});
    row->setFullWidth();
    const auto list = row->add<List>();
    const auto grid = row->add<MobileGrid>();
    grid->setColumns({"Name", "Points"});
    grid->setSort({0, false});
    // The list type is spelled out because List* and MobileGrid* are different types, from which
    // no common one would be deduced; the grid converts to its base class.
    for (List* each : std::initializer_list<List*>{list.get(), grid.get()}) {
        each->setItems({"Ada", "Ben", "Cleo", "Dario", "Elif", "Finn", "Greta", "Hugo", "Ines"});
        each->setSelectedIndex(1);
        each->setStyle(BORDER_VISIBLE, true);
        each->setFullWidth();
        each->setHeight(dp(200));
    }
    // The layout must be at rest before the press, as localToStage depends on where the list lies.
    studio.settle();
    // Pressed and not released, so that the scene ends while the row under this point, near the
    // list's upper left corner, is held down.
    studio.press(list->localToStage({dp(40), dp(12)}));
    studio.wait(100ms);
});

} // namespace

} // namespace fennick::gallery
