// The controls that the app shows, each in all of its states.

#include "display/controls/RadioButton.h"
#include "display/controls/Slider.h"
#include "display/controls/ToggleSwitch.h"
#include "display/elements/Label.h"
#include "display/navigation/Callout.h"
#include "display/text/TextInput.h"
#include "foundation/appearance/Dimensions.h"
#include "gallery/Scene.h"
#include "theme/SkinStyles.h"

namespace fennick::gallery {

namespace {

using namespace display;
namespace SkinStyle = theme::SkinStyle;

// Builds pages of controls and freezes them in the states a user can bring about: selected, held
// down, disabled, focused or pressed. Rows come from one helper, which stretches them over the
// page and centres their content vertically. The scenes settle the studio before they press or
// focus anything, because positions are known only once the layout is done. Presses are not
// released, so the pointer is still down when a scene ends.
std::shared_ptr<Group> addSampleRow(Group& page, double gap) {
    auto row = page.addRow({.gap = dp(gap), .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    return row;
}

/// One of a toggle button for each of its states.
template <class Toggle>
void addStates(Studio& studio, Group& row) {
    // Yields six buttons: unselected ones first, then selected ones, each at rest (0), held down
    // (1) and disabled (2). The selection settles before the other state is applied on top of it.
    for (const bool selected : {false, true}) {
        for (int state = 0; state < 3; ++state) {
            const auto button = row.add<Toggle>();
            button->setSelected(selected);
            studio.settle();
            button->setHeldDown(state == 1);
            button->setEnabled(state != 2);
        }
    }
}

const Scene buttons("controls-buttons", [](Studio& studio) {
    auto page = studio.addPage();
    // Overwritten in each pass, so after the loop it holds the "Down" button of the last row,
    // "plainDark", which then gets a real press as well.
    std::shared_ptr<Button> pressed;
    for (const char* name : {"plainLight", "plainWarn", "flat", "plainDark"}) {
        auto row = addSampleRow(*page, 8);
        row->add<Button>(name, name)->setFullWidth();
        pressed = row->add<Button>("Down", name);
        pressed->setHeldDown(true);
        row->add<Button>("Disabled", name)->setEnabled(false);
        for (const auto& button : row->elements())
            button->setFullWidth();
    }
    studio.settle();
    // The point is local to the button, 20 by 10 dp from its origin, and has to be converted
    // because the studio presses in stage coordinates.
    studio.press(pressed->localToStage({dp(20), dp(10)}));
    studio.wait(150ms);
});

const Scene choosers("controls-choosers", [](Studio& studio) {
    auto page = studio.addPage();
    page->setGap(dp(12));
    // The three rows are created before the sliders and filled partly after them. Their place on
    // the page follows from this order of creation, not from when the buttons are added.
    const auto switches = addSampleRow(*page, 22);
    switches->setPadding(Padding::symmetric(0, dp(18)));
    const auto radios = addSampleRow(*page, 25);
    const auto group = make<RadioButtonGroup>();
    const auto labelled = addSampleRow(*page, 16);
    for (const char* label : {"Slow", "Normal", "Fast"})
        labelled->add<RadioButton>(label, group);
    // Counts from zero, so this selects "Normal". It has to follow the loop that puts the buttons
    // into the group.
    group->setSelectedIndex(1);

    std::shared_ptr<Slider> slider;
    // Covers both ends of the range and two values between. Only the slider at 30 is disabled. The
    // 20 comes last on purpose: the variable keeps the last slider, and the one pressed below must
    // be enabled.
    for (const int value : {0, 12, 30, 20}) {
        slider = page->add<Slider>(0, 30);
        slider->setValue(value);
        slider->setEnabled(value != 30);
    }
    addStates<ToggleSwitch>(studio, *switches);
    addStates<RadioButton>(studio, *radios);
    studio.settle();
    studio.press(studio.centerOf(*slider));
    studio.wait(500ms);
});

const Scene textControls("controls-text", [](Studio& studio) {
    auto page = studio.addPage();
    // Returns the input so that a caller can add the one property that sets its sample apart, such
    // as the password display or the frame.
    const auto addInput = [](Group& row, const QString& text) {
        auto input = row.add<TextInput>();
        input->setFullWidth();
        input->setPrompt("Player name");
        input->setText(text);
        return input;
    };
    auto row = addSampleRow(*page, 12);
    addInput(*row, "");
    addInput(*row, "Fennick");
    row = addSampleRow(*page, 12);
    const auto focused = addInput(*row, "Editing");
    addInput(*row, "Disabled")->setEnabled(false);
    row = addSampleRow(*page, 12);
    addInput(*row, "secret")->setDisplayAsPassword(true);
    addInput(*row, "Framed")->setStyle(SkinStyle::CONTENT_BACKGROUND_BORDER, theme::BorderMode::RECTANGLE);

    const auto area = page->add<TextArea>();
    area->setFullWidth();
    area->setText("A text area wraps its lines and grows with them, until it is given a height of its own.");
    studio.settle();
    // Focus is given after the other fields are set up and the page has settled; the second settle
    // lets the focused look take effect before the scene ends.
    focused->setFocus();
    studio.settle();
});

const Scene callout("controls-callout", [](Studio& studio) {
    const auto page = studio.addPage();
    const auto popUp = make<Callout>();
    popUp->setStyle(SkinStyle::CONTENT_BACKGROUND_ALPHA, 1);
    popUp->setColumnLayout({.gap = dp(16), .padding = Padding::all(dp(24)), .horizontalAlign = HorizontalAlign::RIGHT});
    popUp->add<Label>("Leave the running game?", "mTextNormal");
    popUp->add<Button>("Leave", "plainWarn");
    popUp->setConstraints(Constraints::centered());
    // Opened last, when style, content and constraints are complete, so that the first layout
    // already uses them.
    popUp->open(*page);
    studio.settle();
});

} // namespace

} // namespace fennick::gallery
