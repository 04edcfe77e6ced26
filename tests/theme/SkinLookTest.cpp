// Each skin at several densities: its size, and the pixels that tell it from the others.

#include "display/controls/RadioButton.h"
#include "display/controls/Slider.h"
#include "display/controls/ToggleSwitch.h"
#include "display/text/TextInput.h"
#include "theme/ThemeFixture.h"
#include "theme/hosts/ActionBar.h"
#include "theme/hosts/List.h"
#include "theme/hosts/TabbedViewNavigator.h"
#include "theme/skins/ButtonSkins.h"
#include "theme/skins/NativeTextSkins.h"

namespace fennick::test {
namespace {

using namespace display;
using namespace theme;
using namespace theme::SkinStyle;

using Control = std::shared_ptr<SkinnableComponent>;
using Maker = std::function<Control()>;

/// RED is the main fill of every subject, GREEN its pressed or selected one, and BLUE a line or a mark.
struct Look {
    // Names repeat, for instance two "flat" rows at 240, so the trace narrows a failure down but
    // does not always single out one row.
    const char* name;
    double density;
    // A factory and not a finished control, because looks() builds the whole table before the test
    // opens the stage at the density of each row.
    Maker create;
    QSizeF size;
    // The points are relative to the control and may lie outside it: in the "raised" row 64, 156
    // is below a button 144 high. An empty list means that only the size is checked.
    std::vector<std::pair<QPointF, Rgb>> pixels;
};

// Sets the whole palette whatever the control is, so one reading of the colours holds for the full
// table. The same pointer is returned with its type kept, so a maker can go on calling methods of
// the concrete control.
template <class T>
std::shared_ptr<T> painted(std::shared_ptr<T> control) {
    // The lists hold addresses, so no key is copied, and such a braced list compiles only while
    // its keys share one type.
    for (const auto* key : {&CHROME_COLOR, &CONTENT_BACKGROUND_COLOR, &TRACK_COLOR, &TRACK_COLOR_SELECTED})
        control->setStyle(*key, RED);
    for (const auto* key : {&DOWN_COLOR, &SELECT_COLOR, &THUMB_COLOR_SELECTED, &TRACK_SELECTION_COLOR})
        control->setStyle(*key, GREEN);
    for (const auto* key : {&BORDER_COLOR, &ARROW_COLOR, &THUMB_COLOR, &SYMBOL_COLOR, &UNSELECT_COLOR})
        control->setStyle(*key, BLUE);
    return control;
}

// Host defaults to Button because most rows show button skins; the text area skins name TextArea
// instead.
template <class Skin, class Host = Button>
Maker skinned(BorderMode mode = BorderMode::NONE, std::optional<QSizeF> size = {}) {
    // The mode and the size are captured by copy, since the maker runs long after this call has
    // returned.
    return [=] {
        const auto control = painted(make<Host>());
        control->setStyle(CONTENT_BACKGROUND_BORDER, mode);
        control->setStyle(Style::SKIN, skinClass<Skin>());
        // Without a size the control keeps the one it measures, and that is what the row checks.
        // The circles and the scroll thumb are given one, and their rows expect just that size
        // back.
        if (size)
            control->setSize(*size);
        return control;
    };
}

// Wraps another maker, so any button row can be repeated in its pressed state without a pointer
// event.
Maker down(Maker button) {
    return [=] {
        const auto control = button();
        // The cast is to a reference, so a maker whose control is not a Button throws
        // std::bad_cast instead of yielding a null pointer.
        dynamic_cast<Button&>(*control).setHeldDown(true);
        return control;
    };
}

template <class Toggle>
Maker toggle(bool selected) {
    return [=] {
        const auto control = painted(make<Toggle>());
        control->setSelected(selected);
        return control;
    };
}

// With slider(5) the row expects BLUE at 450, the middle of 900 pixels, with GREEN before it and
// RED after it. At 0 there is no GREEN to look for.
Maker slider(double value) {
    return [=] {
        const auto control = painted(make<Slider>());
        control->setValue(value);
        return control;
    };
}

template <class Host>
Maker input(BorderMode mode, SkinClass skin = {}) {
    return [=] {
        const auto control = painted(make<Host>());
        control->setStyle(CONTENT_BACKGROUND_BORDER, mode);
        // A SkinClass without a create function stands for no choice, and the control then keeps
        // its default skin.
        if (skin.create)
            control->setStyle(Style::SKIN, skin);
        // The height is 40 at every density, so only the line's own measures move it: the FLAT
        // underline is BLUE at 37 for 160 dpi and at 34 for 640.
        control->setHeight(40);
        return control;
    };
}

template <class Host>
Maker list(bool bordered) {
    return [=] {
        const auto control = painted(make<Host>());
        control->setStyle(BORDER_VISIBLE, bordered);
        // Only the height is set. The width stays the measured one, which the rows expect to be
        // 112 for a List and 100 or 200 for a MobileGrid.
        control->setHeight(300);
        return control;
    };
}

// Two buttons with the second selected, so the seam shows in two neighbouring pixels: at 160 dpi
// each is 88 wide, which makes 87 the last RED column and 88 the first GREEN one.
Control buttonBar() {
    const auto bar = make<ButtonBar>();
    bar->setItems({{}, {}});
    bar->setSelectedIndex(1);
    // The colours go to the buttons and not to the bar, and the items have to be set before there
    // are buttons to paint.
    for (const int index : {0, 1})
        painted(shared(bar->buttonAt(index)));
    return bar;
}

Control actionBar() {
    const auto bar = painted(make<ActionBar>());
    // The width is given and the height is left to the skin: 43 at 160 dpi and 130 at 480.
    bar->setWidth(300);
    return bar;
}

// Nothing is painted here, so the rows see the default colours. The pale strip begins at 244 of
// 300 for 160 dpi and at 132 for 480, which makes it 56 and 168 pixels high, three times as much.
Control tabs() {
    const auto navigator = make<TabbedViewNavigator>();
    navigator->addTab({});
    navigator->addTab({});
    navigator->setSize(400, 300);
    return navigator;
}

// Sizes go by steps of density and not in proportion. A plain button at 400 dpi has the 172 by 72
// of 320, at 560 the 96 by 108 of 480, and at 720 the 128 by 144 of 640. A new row needs the
// numbers of its step.
std::vector<Look> looks() {
    using enum BorderMode;
    // Belongs to the parts that painted() does not colour: the top of a grid and the strip of the
    // tabs.
    constexpr Rgb PALE = 0xF0F0F0;
    const auto nativeInput = skinClass<NativeTextInputSkin>();
    // The last pixel inside is one less than the size, so 44, 36 is already WHITE below a button
    // 36 high. The first circle is 72 by 40 with its centre at 36, 20; the point 36, -14 is 34
    // away and RED, while 2, -10 is about 45 away and WHITE, as for a radius of 36.
    return {
        {"plain", 160, skinned<ButtonSkin>(PLAIN), {88, 36}, {{{0, 0}, WHITE}, {{2, 2}, RED}, {{44, 36}, WHITE}}},
        {"plain", 120, skinned<ButtonSkin>(PLAIN), {66, 27}, {}},
        {"plain", 400, skinned<ButtonSkin>(PLAIN), {172, 72}, {}},
        {"plain", 560, skinned<ButtonSkin>(PLAIN), {96, 108}, {}},
        {"plain", 720, down(skinned<ButtonSkin>(PLAIN)), {128, 144}, {{{3, 3}, WHITE}, {{6, 6}, GREEN}}},
        {"rounded", 320, skinned<ButtonSkin>(ROUNDED), {172, 72}, {{{2, 2}, WHITE}, {{86, 70}, RED}}},
        {"raised", 640, skinned<ButtonSkin>(RAISED), {128, 144}, {{{64, 143}, RED}, {{64, 156}, WHITE}}},
        {"empty", 480, skinned<ButtonSkin>(ROUNDED_EMPTY), {96, 108}, {{{48, 1}, RED}, {{48, 4}, WHITE}}},
        {"empty", 480, down(skinned<ButtonSkin>(ROUNDED_EMPTY)), {96, 108}, {{{48, 1}, GREEN}, {{48, 50}, WHITE}}},
        {"flat", 240, skinned<ButtonSkin>(FLAT), {110, 45}, {{{50, 20}, WHITE}}},
        {"flat", 240, down(skinned<ButtonSkin>(FLAT)), {110, 45}, {{{50, 20}, GREEN}}},
        {"unknown mode", 160, down(skinned<ButtonSkin>(RECTANGLE)), {88, 36}, {{{44, 18}, WHITE}}},
        {"circle", 320, skinned<ButtonCircleSkin>(NONE, {{72, 40}}), {72, 40}, {{{36, -14}, RED}, {{2, -10}, WHITE}}},
        {"circle", 480, down(skinned<ButtonCircleSkin>(NONE, {{96, 96}})), {96, 96}, {{{48, 2}, GREEN}}},
        {"action", 480, skinned<TransparentActionButtonSkin>(), {130, 130}, {{{60, 60}, WHITE}}},
        {"navigation", 160, down(skinned<TransparentNavigationButtonSkin>()), {43, 43}, {{{0, 0}, GREEN}}},
        {"stepper", 320, skinned<NumericStepperButtonSkin>(RAISED), {172, 74}, {{{29, 36}, BLUE}, {{42, 36}, RED}}},
        {"stepper", 640, skinned<NumericStepperButtonSkin>(PLAIN), {228, 147}, {{{58, 72}, BLUE}, {{150, 72}, WHITE}}},
        {"scroll thumb",
         320,
         skinned<HScrollBarThumbSkin>(NONE, {{100, 12}}),
         {100, 12},
         {{{3, 3}, WHITE}, {{5, 1}, BLUE}, {{95, 6}, BLUE}, {{97, 3}, WHITE}, {{50, 8}, WHITE}}},
        {"switch off", 160, toggle<ToggleSwitch>(false), {35, 26}, {{{8, 13}, BLUE}, {{30, 13}, RED}}},
        {"switch on", 480, toggle<ToggleSwitch>(true), {108, 80}, {{{82, 40}, GREEN}, {{15, 40}, RED}}},
        {"radio off", 320, toggle<RadioButton>(false), {64, 64}, {{{2, 32}, BLUE}, {{18, 32}, WHITE}}},
        {"radio on",
         640,
         toggle<RadioButton>(true),
         {128, 128},
         {{{4, 64}, GREEN}, {{14, 64}, WHITE}, {{36, 64}, GREEN}}},
        {"slider at 0", 160, slider(0), {300, 35}, {{{17, 17}, WHITE}, {{30, 17}, RED}, {{285, 17}, WHITE}}},
        {"slider",
         480,
         slider(5),
         {900, 88},
         {{{37, 43}, WHITE}, {{38, 43}, GREEN}, {{450, 43}, BLUE}, {{480, 43}, RED}}},
        {"input", 160, input<TextInput>(FLAT), {300, 40}, {{{9, 36}, RED}, {{9, 37}, BLUE}, {{9, 38}, WHITE}}},
        {"input", 320, input<TextInput>(RECTANGLE), {600, 40}, {{{9, 0}, WHITE}, {{9, 1}, BLUE}, {{9, 3}, RED}}},
        {"input", 160, input<TextInput>(NO_BORDER), {300, 40}, {{{9, 9}, WHITE}}},
        {"area", 640, input<TextArea>(FLAT), {1024, 40}, {{{9, 30}, RED}, {{9, 34}, BLUE}, {{9, 35}, WHITE}}},
        {"native input", 240, input<TextInput>(NO_BORDER, nativeInput), {440, 40}, {{{0, 39}, RED}}},
        {"native input",
         160,
         input<TextInput>(FLAT, skinClass<ScrollingNativeTextInputSkin>()),
         {300, 40},
         {{{9, 37}, BLUE}}},
        {"native area", 160, skinned<NativeTextAreaSkin, TextArea>(NO_BORDER), {300, 48}, {{{0, 47}, RED}}},
        {"native area", 640, skinned<ScrollingNativeTextAreaSkin, TextArea>(), {1200, 212}, {{{9, 9}, WHITE}}},
        {"button bar", 160, buttonBar, {176, 36}, {{{87, 0}, RED}, {{88, 0}, GREEN}}},
        {"button bar", 320, buttonBar, {344, 72}, {{{171, 71}, RED}, {{172, 71}, GREEN}}},
        {"action bar", 160, actionBar, {300, 43}, {{{0, 42}, RED}, {{150, 50}, WHITE}}},
        {"action bar", 480, actionBar, {300, 130}, {{{299, 0}, RED}}},
        {"list", 160, list<List>(false), {112, 300}, {{{0, 0}, RED}, {{111, 299}, RED}}},
        {"list", 640, list<List>(true), {112, 300}, {{{1, 1}, RED}, {{110, 298}, RED}}},
        {"grid",
         160,
         list<MobileGrid>(true),
         {100, 300},
         {{{50, 30}, PALE}, {{50, 55}, BLUE}, {{50, 58}, RED}, {{0, 99}, BLUE}}},
        {"grid", 480, list<MobileGrid>(false), {200, 300}, {{{50, 160}, PALE}, {{50, 167}, BLUE}, {{0, 200}, RED}}},
        {"tabs", 160, tabs, {400, 300}, {{{300, 243}, WHITE}, {{300, 244}, PALE}}},
        {"tabs", 480, tabs, {400, 300}, {{{300, 131}, WHITE}, {{300, 132}, PALE}}},
    };
}

using SkinLookTest = ThemeFixture;

TEST_F(SkinLookTest, EachSkinHasItsSizeAndItsColours) {
    for (const Look& look : looks()) {
        SCOPED_TRACE(testing::Message() << look.name << " at " << look.density << " dpi");
        // Has to come before create(), so that the control is built and measured on a stage of the
        // right density.
        openAt(look.density);
        const auto control = stage().addElement(look.create());
        // Leaves room on the stage for points with negative coordinates, and the widest subject,
        // 1200 pixels, still ends at 1300 of 1400.
        control->setPosition(100, 100);
        // Gives a pressed or selected look the time to reach its final colours before pixels are
        // read.
        wait(1s);

        EXPECT_EQ(control->size(), look.size);
        for (const auto& [point, color] : look.pixels)
            EXPECT_EQ(pixelOf(*control, point), color) << "at " << point.x() << ", " << point.y();
        // A skin that goes on asking for layout, or leaves a timer behind, fails here even when
        // its pixels are right.
        EXPECT_TRUE(stage().atRest());
        EXPECT_FALSE(clock.nextDue());
    }
}

} // namespace
} // namespace fennick::test
