/*
 * Builds a section of choices for each aspect of the table and decides, when the player leaves,
 * what still has to be applied. The card pickers stay empty at first: the fronts' previews are
 * loaded, then the backs, and only then are both pickers filled and the top bar's button enabled.
 * Colour, looks and speed go through store as soon as they change. The top bar compares them with
 * the choices at opening, applies the marked designs and leaves, by way of an interstitial request
 * if anything differs.
 */
#include "screens/personalization/AdminPersonalization.h"

#include "display/controls/RadioButton.h"
#include "display/elements/Label.h"
#include "display/stage/AspectRatio.h"
#include "foundation/localization/Localization.h"
#include "foundation/settings/SettingsKeys.h"
#include "screens/personalization/CardDesignControl.h"
#include "screens/personalization/GamblingTablePreview.h"
#include "table/looks/GamblingTableColorSet.h"
#include "table/looks/PlayerLookSet.h"
#include "table/looks/PlayerSymbol.h"
#include "table/media/CardSupplier.h"
#include "toolkit/buttons/BitmapButton.h"
#include "toolkit/frame/ContentBlocks.h"
#include "toolkit/frame/TopBar.h"
#include "toolkit/layout/Arranging.h"
#include "toolkit/layout/Texts.h"
#include "toolkit/placements/InterstitialAdHandler.h"

namespace fennick::screens {

using namespace display;
using namespace table;
using foundation::BaseColors;
using foundation::Settings;
using foundation::SettingsKeys;
using toolkit::addText;

namespace {

// In dp
constexpr double GAP = 16;
constexpr double SMALL_GAP = 4;

constexpr int DESIGNS_PER_ROW_IN_LANDSCAPE = 8;
constexpr int DESIGNS_PER_ROW_IN_PORTRAIT = 4;
constexpr int LOOK_SETS_PER_ROW = 2;

// The order here is the order on the screen. The two sets of fruits share a text id and are told
// apart by their numerals.
std::vector<PlayerLookSet> defaultPlayerLookSets() {
    return {{PlayerLookSet::SPICES, textId("Spices")},
            {PlayerLookSet::JEWELS1, textId("Jewels")},
            {PlayerLookSet::FRUITS1, textId("Fruits"), "I"},
            {PlayerLookSet::FRUITS2, textId("Fruits"), "II"}};
}

// The type is deduced from the key alone, and the value is converted to it. Otherwise an argument
// of a slightly different type, such as an int for an unsigned key, would not compile.
template <class T>
void store(foundation::SettingsKey<T> key, const std::type_identity_t<T>& value) {
    Settings::set(key, value);
    Settings::storeToDevice();
}

/// A radio button with a sample beside it, which can be tapped as well.
void addChoice(Group& list, const std::shared_ptr<RadioButtonGroup>& group, bool selected, const ElementPtr& sample,
               const std::function<void()>& choose) {
    const auto row = list.addRow({.verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    const auto button = row->add<RadioButton>(QString(), group);
    // Selected before the listener is attached, so that showing the stored choice can't store it
    // again.
    button->setSelected(selected);
    button->addEventListener(ControlEvent::CHANGE, button, choose);
    // A tap on the sample has to do both steps of a choice itself, select the button and apply the
    // value. If the button is selected already, there is nothing to apply.
    row->addElement(sample)->addEventListener(PointerEvent::CLICK, button, [&radio = *button, choose] {
        if (radio.selected())
            return;
        radio.setSelected(true);
        choose();
    });
}

ElementPtr sampleOf(const PlayerLookSet& lookSet) {
    const auto sample = make<VGroup>(ListLayout{.gap = dp(SMALL_GAP)});
    sample->add<Label>(translate("Color scheme") + ' ' + lookSet.externalName(), "sTextNormal", BaseColors::GREY);
    const PlayerLooks looks = lookSet.getSource();
    sample->addElement(PlayerSymbol::createSet(looks, static_cast<int>(looks.size()), toolkit::Symbols::SCALE_FACTOR_L,
                                               0, PlayerSymbol::ShadowType::REGULAR_SHADOW));
    return sample;
}

// A picker without a mark counts as unchanged. An empty name is thus never stored as a design.
bool marksAnother(const CardDesignControl& picker, const CardDesign& current) {
    return !picker.selectedDesign().isEmpty() && picker.selectedDesign() != current.name;
}

} // namespace

// Read once when the screen is constructed and again when the top bar is clicked. The values must
// stand in the order of the struct's fields.
AdminPersonalization::Choices AdminPersonalization::Choices::stored() {
    return {Settings::get(SettingsKeys::GAMBLING_TABLE_COLOR), Settings::get(SettingsKeys::PLAYER_LOOKS),
            Settings::get(SettingsKeys::PLAYING_CARD_SPEED)};
}

AdminPersonalization::AdminPersonalization() : Screen({.title = textId("Personalization"), .hasAdBanner = true}) {}

void AdminPersonalization::createContent() {
    limitContentWidth();
    frontDesignControl_ = addSection(translate("Design of playing card front"))->add<CardDesignControl>();
    backDesignControl_ = addSection(translate("Design of playing card back"))->add<CardDesignControl>();
    createTableColors();
    createPlayerLooks();
    createSpeeds();

    topBar().button().setEnabled(false);
    showBusyIndicator();
    FrontLoader& loader = *CardSupplier::instance().frontLoader();
    // The listener is in place before loading starts, so completion can't be missed, however early
    // it comes.
    loader.addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, this,
                            &AdminPersonalization::onFrontPreviewsLoaded);
    loader.startLoadingPreviews();
}

std::shared_ptr<Group> AdminPersonalization::addSection(const QString& heading) {
    const auto section = content().add<toolkit::VContent>();
    section->setGap(dp(GAP));
    addText(*section, heading, "mTextMedium", BaseColors::primaryColor());
    return section;
}

// Registers the new column in lists_, through which onResize reaches it. A list created in another
// way would keep its first layout.
std::shared_ptr<Group> AdminPersonalization::addList(Group& section) {
    lists_.push_back(section.addColumn());
    lists_.back()->setFullWidth();
    return lists_.back();
}

void AdminPersonalization::createTableColors() {
    const auto list = addList(*addSection(translate("Look of the gambling table")));
    const auto group = make<RadioButtonGroup>();
    for (const int color : {GamblingTableColorSet::RED, GamblingTableColorSet::GREEN, GamblingTableColorSet::BLUE}) {
        // The colour is an int and the stored one unsigned. std::cmp_equal compares their values
        // without converting the sign.
        const bool selected = std::cmp_equal(color, choicesAtOpening_.tableColor);
        addChoice(*list, group, selected, make<GamblingTablePreview>(color), [color] {
            GamblingTableColorSet::set(color);
            store(SettingsKeys::GAMBLING_TABLE_COLOR, color);
        });
    }
}

void AdminPersonalization::createPlayerLooks() {
    const auto section = addSection(translate("Appearance of the players"));
    // One group spans all the lists, so selecting a look in one row clears the choice in another.
    const auto group = make<RadioButtonGroup>();
    std::shared_ptr<Group> list;
    for (const PlayerLookSet& lookSet : defaultPlayerLookSets()) {
        // Begins a new list once the current one holds two looks, so the four sets fill two lists.
        if (!list || list->numElements() == LOOK_SETS_PER_ROW)
            list = addList(*section);
        // The look set is captured by value, because the vector it comes from is gone after the
        // loop.
        addChoice(*list, group, lookSet.internalName == choicesAtOpening_.playerLooks, sampleOf(lookSet), [lookSet] {
            PlayerLookSet::activePlayerLooks() = lookSet.getSource();
            store(SettingsKeys::PLAYER_LOOKS, lookSet.internalName);
        });
    }
}

void AdminPersonalization::createSpeeds() {
    const auto list = addList(*addSection(translate("Speed of playing cards")));
    const auto speeds = make<RadioButtonGroup>();
    list->add<RadioButton>(translate("Slow animation"), speeds, SLOW_ANIMATION)->setFullWidth();
    list->add<RadioButton>(translate("Default animation"), speeds, DEFAULT_ANIMATION)->setFullWidth();
    list->add<RadioButton>(translate("Fast animation"), speeds, FAST_ANIMATION)->setFullWidth();
    // The stored multiplier picks the button with the same value. This precedes the listener, as
    // in addChoice.
    speeds->setSelectedValue(choicesAtOpening_.speed);
    // The listener belongs to the group itself, so a plain reference is enough.
    speeds->addEventListener(ControlEvent::CHANGE, this, [&group = *speeds] {
        store(SettingsKeys::PLAYING_CARD_SPEED, group.selectedValue().toDouble());
    });
}

void AdminPersonalization::onFrontPreviewsLoaded() {
    const CardSupplier& supplier = CardSupplier::instance();
    frontPreviews_ = supplier.frontLoader()->createDesignPreviewSet(supplier.frontDesign.name);

    // Backs are loaded in full and not as previews, which lets onTopBarClick take the chosen one
    // from the loader without another wait.
    BackLoader& loader = *supplier.backLoader();
    loader.addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, this,
                            &AdminPersonalization::onBackPreviewsLoaded);
    loader.startLoadingAll();
}

void AdminPersonalization::onBackPreviewsLoaded() {
    const CardSupplier& supplier = CardSupplier::instance();
    backPreviews_ = supplier.backLoader()->createDesignPreviewSet(supplier.backDesign.name);
    // The pickers need both sets of previews, which are complete only now. The button follows
    // last, since a click on it reads the pickers.
    createBackAndFrontDesigns();
    hideBusyIndicator();
    topBar().button().setEnabled(true);
}

void AdminPersonalization::createBackAndFrontDesigns() {
    // The pickers lie inside padded blocks, so the padding on both sides is taken off the
    // content's width.
    const double room = contentWidth() - 2 * toolkit::ContentBlock::paddingHorizontal();
    const int perRow = AspectRatio::landscape() ? DESIGNS_PER_ROW_IN_LANDSCAPE : DESIGNS_PER_ROW_IN_PORTRAIT;
    frontDesignControl_->create(frontPreviews_, room, perRow);
    backDesignControl_->create(backPreviews_, room, perRow);
}

// Can run before the previews have arrived: the pickers are then built from empty lists and show
// no tiles.
void AdminPersonalization::onResize() {
    createBackAndFrontDesigns();
    const bool asRows = toolkit::hasRoomForRow(contentWidth());
    for (const auto& list : lists_)
        toolkit::setRowOrColumnLayout(*list, asRows, {.gap = asRows ? 0 : dp(GAP)});
}

void AdminPersonalization::onTopBarClick() {
    CardSupplier& supplier = CardSupplier::instance();
    // Compares with the designs in use and with the choices at opening. A colour changed and then
    // changed back counts as no change, and the screen closes directly.
    const bool otherFront = marksAnother(*frontDesignControl_, supplier.frontDesign);
    const bool otherBack = marksAnother(*backDesignControl_, supplier.backDesign);
    if (!otherFront && !otherBack && Choices::stored() == choicesAtOpening_)
        return popView();

    if (otherBack) {
        const QString& name = backDesignControl_->selectedDesign();
        store(SettingsKeys::BACK_DESIGN, name);
        // The picture must be fetched here, before onDeactivate clears the loader's cache.
        supplier.backDesign = {name, {supplier.backLoader()->flushFromCache(name)}};
    }
    if (!otherFront)
        return quitView();

    showBusyIndicator();
    store(SettingsKeys::FRONT_DESIGN, frontDesignControl_->selectedDesign());
    // The new front takes effect asynchronously, and quitView is called back when it is done. A
    // changed back has been applied by then.
    supplier.changeFrontDesign(frontDesignControl_->selectedDesign(), {this, &AdminPersonalization::quitView});
}

// May be reached late, as the callback of changeFrontDesign, when the back key has already closed
// the screen. No interstitial is requested then.
void AdminPersonalization::quitView() {
    if (leftByBackKey_)
        return;
    // The top bar's button stays disabled, so this runs once.
    toolkit::InterstitialAdHandler::request("Personalization", *this, {this, &AdminPersonalization::showBusyIndicator},
                                            {this, &AdminPersonalization::popView});
}

// Checks the flag again, because the key may also be pressed while the request is running. The
// base class's method is named explicitly: this class's own would start the comparison anew.
void AdminPersonalization::popView() {
    if (!leftByBackKey_)
        Screen::onTopBarClick();
}

void AdminPersonalization::onDeactivate() {
    CardSupplier::instance().frontLoader()->clearCache();
    CardSupplier::instance().backLoader()->clearCache();
}

} // namespace fennick::screens
