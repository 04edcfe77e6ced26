/*
 * Ties controls to single fields of GameOptions. The toggle and slider bases hold a pointer to a
 * member, through which takeValueFrom reads and putValueInto writes, so a subclass only has to
 * name its caption, field and previews. A change on a control does no more than run taskChange.
 * The previews stay as they are until updatePreviews hands them a whole set of options.
 */
#include "screens/setup/OptionControls.h"

#include "display/controls/RadioButton.h"
#include "display/controls/Slider.h"
#include "display/controls/ToggleSwitch.h"
#include "display/elements/Label.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "foundation/localization/Localization.h"
#include "toolkit/layout/Texts.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;
using game::GameOptions;
using toolkit::Symbols;
using enum GameOptionSymbol::Type;
using toolkit::addText;

namespace {

// In dp
constexpr double GAP = 8;
constexpr double SMALL_GAP = 4;
constexpr double VERTICAL_PADDING = 8;
constexpr double ROOM_AROUND_SWITCH = 16;
constexpr double LIMIT_LABEL_WIDTH = 30;

constexpr int NUM_KINGS = 4;
constexpr int RESERVE_CARDS_STEP = 5;

// The line of text below a badge. With an empty name, the value stands alone.
struct Explanation {
    QString name;
    QString value;
};

// The extra jokers count only at exactly the larger number of cards; any other number adds none.
// If the two packs differ by three cards, the larger one has 3 jokers, or 3 + 4 = 7 with kings as
// jokers, and the smaller one 0 or 4.
int jokersPerPack(const GameOptions& options) {
    constexpr int EXTRA_JOKERS = GameOptions::MAX_CARDS_PER_HAND - GameOptions::MIN_CARDS_PER_HAND;
    return (options.numCardsPerHand == GameOptions::MAX_CARDS_PER_HAND ? EXTRA_JOKERS : 0) +
           (options.kingAsJoker ? NUM_KINGS : 0);
}

// Whether there is an explanation depends on the type alone, never on the options. Preview relies
// on that: it decides once, when constructed, whether to make a label for the value.
std::optional<Explanation> explanationOf(GameOptionSymbol::Type type, const GameOptions& options) {
    switch (type) {
    case TYPE_ASCENDING_AND_DESCENDING_SEQUENCES:
        return Explanation{{}, RanvelOptionSymbol::ascAndDescSequencesCaption(options.descendingSequences)};
    case TYPE_NUM_JOKERS:
        return Explanation{translate("Jokers per card deck"), QString::number(jokersPerPack(options))};
    case TYPE_SEQUENCE:
        return Explanation{translate("Building pile"), FennickOptionSymbol::sequenceTypeCaption(options.kingAsJoker)};
    default:
        return std::nullopt;
    }
}

void addCaption(Group& group, const QString& text) {
    addText(group, text, "mTextNormal", BaseColors::BLACK);
}

} // namespace

// A badge and, for some types, a grey line below it. It is built from default options and shows
// the real ones only after update.
class OptionControl::Preview : public VGroup {
public:
    Preview(GameOptionSymbol::Type type, double scale)
        : VGroup({.gap = dp(SMALL_GAP)}), symbol_(add<FennickOptionSymbol>(type, GameOptions{}, scale)) {
        setFullWidth();
        if (const auto explanation = explanationOf(type, {})) {
            const auto line = addRow({.gap = dp(SMALL_GAP)});
            line->setFullWidth();
            if (!explanation->name.isEmpty())
                line->add<Label>(explanation->name + ':', "sTextNormal", BaseColors::GREY);
            value_ = line->add<Label>(explanation->value, "sTextBold", BaseColors::GREY);
            value_->setFullWidth();
        }
    }

    void update(const GameOptions& options) {
        symbol_->update(options);
        // Only the value is renewed, as the name does not depend on the options. This is the same
        // test as in the constructor, so value_ is set whenever it passes.
        if (const auto explanation = explanationOf(symbol_->type(), options))
            value_->setText(explanation->value);
    }

private:
    std::shared_ptr<GameOptionSymbol> symbol_;
    // Null for a type without an explanation.
    std::shared_ptr<Label> value_;
};

OptionControl::OptionControl() : VGroup({.gap = dp(GAP), .padding = Padding::symmetric(0, dp(VERTICAL_PADDING))}) {
    setFullWidth();
}

void OptionControl::addPreview(GameOptionSymbol::Type type, double scale) {
    previews_.push_back(add<Preview>(type, scale));
    // Copies the alignment the control has at this moment, so a later change would not reach the
    // preview. HSliderGroup centers itself in its constructor, before its subclasses add their
    // previews.
    previews_.back()->setHorizontalAlign(listLayout().horizontalAlign);
}

void OptionControl::updatePreviews(const GameOptions& options) {
    for (const auto& preview : previews_)
        preview->update(options);
}

void OptionControl::reportChangesOf(EventDispatcher& control) {
    // The task carries no value; its receiver fetches the new one with putValueInto.
    control.addEventListener(ControlEvent::CHANGE, this, [this] { taskChange(); });
}

ToggleSwitchGroup::ToggleSwitchGroup(const QString& caption, bool GameOptions::*option) : option_(option) {
    const auto row = addRow({.gap = dp(ROOM_AROUND_SWITCH),
                             .padding = {.right = dp(ROOM_AROUND_SWITCH)},
                             .verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    addCaption(*row, caption);
    toggleSwitch_ = row->add<ToggleSwitch>();
}

void ToggleSwitchGroup::initialize() {
    reportChangesOf(*toggleSwitch_);
}

void ToggleSwitchGroup::takeValueFrom(const GameOptions& options) {
    toggleSwitch_->setSelected(options.*option_);
}

void ToggleSwitchGroup::putValueInto(GameOptions& options) const {
    options.*option_ = toggleSwitch_->selected();
}

HSliderGroup::HSliderGroup(const QString& caption, int GameOptions::*option, Range range) : option_(option) {
    setHorizontalAlign(HorizontalAlign::CENTER);
    addCaption(*this, caption);

    const auto row = addRow({.verticalAlign = VerticalAlign::MIDDLE});
    row->setFullWidth();
    const auto addLimit = [&row](int limit) {
        const auto label = row->add<Label>(QString::number(limit), "mTextNormal center", BaseColors::GREY);
        // Equal widths on both sides keep the slider in the middle, even where one limit has more
        // digits than the other.
        label->setWidth(dp(LIMIT_LABEL_WIDTH));
    };
    addLimit(range.minimum);
    slider_ = row->add<Slider>(range.minimum, range.maximum, range.step);
    slider_->setFullWidth();
    addLimit(range.maximum);
}

void HSliderGroup::initialize() {
    reportChangesOf(*slider_);
}

void HSliderGroup::takeValueFrom(const GameOptions& options) {
    slider_->setValue(options.*option_);
}

void HSliderGroup::putValueInto(GameOptions& options) const {
    // Rounded, because a conversion to int would cut off the fraction: a slider at 14.9999 has to
    // give 15, not 14.
    options.*option_ = qRound(slider_->value());
}

NumPlayersHSliderGroup::NumPlayersHSliderGroup()
    : HSliderGroup(translate("Number of players"), &GameOptions::numPlayers,
                   {GameOptions::MIN_PLAYERS, GameOptions::MAX_PLAYERS, 1}) {
    // The base constructor has already added caption and slider, so the badge lands below them.
    addPreview(TYPE_NUM_PLAYERS, Symbols::SCALE_FACTOR_L);
}

NumReserveCardsHSliderGroup::NumReserveCardsHSliderGroup()
    : HSliderGroup(translate("Number of cards in stock pile"), &GameOptions::numReserveCards,
                   {GameOptions::MIN_RESERVE_CARDS, GameOptions::MAX_RESERVE_CARDS, RESERVE_CARDS_STEP}) {
    addPreview(TYPE_NUM_RESERVE_CARDS, Symbols::SCALE_FACTOR_L);
}

SequencesToggleSwitchGroup::SequencesToggleSwitchGroup()
    : ToggleSwitchGroup(translate("Play on ascending and descending building piles"),
                        &GameOptions::descendingSequences) {
    addPreview(TYPE_ASCENDING_AND_DESCENDING_SEQUENCES, Symbols::SCALE_FACTOR_XXL);
}

KingAsJokerToggleSwitchGroup::KingAsJokerToggleSwitchGroup()
    : ToggleSwitchGroup(translate("Kings are used as jokers"), &GameOptions::kingAsJoker) {
    // Two badges, as the option alters both the jokers in a pack and the building pile. The count
    // of jokers also depends on numCardsPerHand, so this preview must be updated when the pack
    // changes, too.
    addPreview(TYPE_NUM_JOKERS, Symbols::SCALE_FACTOR_XXL);
    addPreview(TYPE_SEQUENCE, Symbols::SCALE_FACTOR_XXL);
}

PlacingJokerToggleSwitchGroup::PlacingJokerToggleSwitchGroup()
    : ToggleSwitchGroup(translate("Placing a joker on top of another joker is allowed"),
                        &GameOptions::placingJokerOnTopOfJoker) {
    addPreview(TYPE_PLACING_JOKER_ON_TOP_OF_JOKER, Symbols::SCALE_FACTOR_XXL);
}

void NumCardsRadioButtonGroup::initialize() {
    addCaption(*this, translate("Card deck"));

    packs_ = make<RadioButtonGroup>();
    const auto addPack = [this](int numCards, const QString& jokers) {
        const QString text = QString::number(numCards) + ' ' + translate("playing cards") + " (" + jokers + ')';
        // The number of cards serves as the button's value, so it can be selected and read back
        // without a mapping.
        add<RadioButton>(text, packs_, numCards)->setFullWidth();
    };
    addPack(GameOptions::MIN_CARDS_PER_HAND, translate("no jokers"));
    addPack(GameOptions::MAX_CARDS_PER_HAND, translate("three jokers"));
    reportChangesOf(*packs_);
}

// Needs initialize to have run, since that makes packs_; the toggles and sliders have their
// controls from the constructor on.
void NumCardsRadioButtonGroup::takeValueFrom(const GameOptions& options) {
    givenCount_ = options.numCardsPerHand;
    packs_->setSelectedValue(givenCount_);
}

void NumCardsRadioButtonGroup::putValueInto(GameOptions& options) const {
    // Without a selection, the number taken last goes back unchanged, so that storing another
    // option does not alter it. takeValueFrom must have run before, or this would write the
    // initial 0.
    options.numCardsPerHand = packs_->selection() ? packs_->selectedValue().toInt() : givenCount_;
}

} // namespace fennick::screens
