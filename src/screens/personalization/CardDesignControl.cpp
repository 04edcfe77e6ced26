/*
 * Shows card designs as rows of tiles, of which one at most is marked. create throws the old tiles
 * away, builds new ones to fit the width and ends by marking the preview flagged as selected. A
 * click leads to select, which records the name and recolours every tile. Nothing is stored here:
 * the owner reads selectedDesign when it needs the choice.
 */
#include "screens/personalization/CardDesignControl.h"

#include "display/elements/Image.h"
#include "display/elements/Shapes.h"
#include "foundation/appearance/BaseColors.h"
#include "foundation/appearance/Dimensions.h"
#include "table/media/CardSupplier.h"

namespace fennick::screens {

using namespace display;
using foundation::BaseColors;
using table::CardDesignPreview;
using table::CardSupplier;

namespace {

// In dp
constexpr double HORIZONTAL_GAP = 12;
constexpr double VERTICAL_GAP = 24;
constexpr double STROKE_WEIGHT = 1;
constexpr double SHADOW_DISTANCE = 0.5;

// As shares of a tile's size
constexpr double CORNER_RADIUS = 0.06;
constexpr double GLOW_BLUR = 0.175;
constexpr double SINGLE_CARD_SIZE = 0.7;
constexpr QPointF SINGLE_CARD_CORNER{0.15, 0.15};
constexpr double FAN_CARD_SIZE = 0.6;
constexpr QPointF FAN_FIRST_CORNER{0.125, 0.35};
constexpr QPointF FAN_SPREAD{0.15, -0.3};

constexpr double GLOW_ALPHA = 0.7;
/// As a share of a card's width.
constexpr double SHADOW_BLUR = 0.075;

} // namespace

// A tile has the proportions of a card and carries its design's name as id, by which select finds
// it. It gets its colours only from setMarked.
class CardDesignControl::Tile : public Group {
public:
    Tile(const CardDesignPreview& preview, double tileWidth)
        : size_(tileWidth, tileWidth * CardSupplier::HEIGHT_OF_CARD / CardSupplier::WIDTH_OF_CARD),
          background_(add<Rect>(std::nullopt, CORNER_RADIUS * size_.height())) {
        setId(preview.designName);
        setSize(size_);
        background_->setFullSize();

        const int last = static_cast<int>(preview.images.size()) - 1;
        if (last == 0) {
            // A single picture is centred: 0.15 + 0.7 + 0.15 make up the whole side. Handling it
            // apart also keeps the division by `last` below from being one by zero.
            addCard(preview.images.front(), SINGLE_CARD_SIZE, SINGLE_CARD_CORNER);
        } else {
            // Counts down so that the first picture is added last and lies on top. With four
            // pictures, the corners run from (0.275, 0.05) for i = 3 to (0.125, 0.35) for i = 0.
            // Without pictures the loop doesn't run.
            for (int i = last; i >= 0; --i)
                addCard(preview.images[i], FAN_CARD_SIZE, FAN_FIRST_CORNER + FAN_SPREAD * i / last);
        }
    }

    void setMarked(bool marked) {
        background_->setFill(SolidColor{marked ? BaseColors::paleColor() : BaseColors::PALE_GREY});
        background_->setStroke(
            Stroke{SolidColor{marked ? BaseColors::lightColor() : BaseColors::LIGHT_GREY}, dp(STROKE_WEIGHT)});
        // An empty filter list removes the glow of an earlier mark.
        setFilters(marked ? Filters{DropShadow{.alpha = GLOW_ALPHA, .blur = GLOW_BLUR * size_.width()}} : Filters{});
    }

private:
    void addCard(const Picture& picture, double share, QPointF corner) {
        const auto card = add<Image>(picture);
        card->setSize(size_ * share);
        card->setPosition(corner.x() * size_.width(), corner.y() * size_.height());
        card->setFilters({DropShadow{.blur = SHADOW_BLUR * size_.width() * share, .distance = dp(SHADOW_DISTANCE)}});
    }

    // Must be declared before background_, whose initializer already uses the height.
    QSizeF size_;
    std::shared_ptr<Rect> background_;
};

CardDesignControl::CardDesignControl() : VGroup({.gap = dp(VERTICAL_GAP)}) {}

void CardDesignControl::create(const std::vector<CardDesignPreview>& previews, double width, int imagesPerRow) {
    removeAllElements();
    tiles_.clear();

    // Gaps are taken off before dividing, then half a stroke per tile. At one pixel per dp, a
    // width of 400 and four tiles give (400 - 36) / 4 - 0.5 = 90.5.
    const double tileWidth = (width - (imagesPerRow - 1) * dp(HORIZONTAL_GAP)) / imagesPerRow - dp(STROKE_WEIGHT) / 2;
    std::shared_ptr<Group> row;
    for (const CardDesignPreview& preview : previews) {
        if (!row || row->numElements() == imagesPerRow)
            row = addRow({.gap = dp(HORIZONTAL_GAP)});
        tiles_.push_back(row->add<Tile>(preview, tileWidth));
        // The name is copied into the listener, since the previews belong to the caller.
        tiles_.back()->addEventListener(PointerEvent::CLICK, this, [this, name = preview.designName] { select(name); });
    }

    // If no preview is flagged, the empty name leaves the control without a choice.
    const auto marked = std::ranges::find_if(previews, &CardDesignPreview::selected);
    select(marked == previews.end() ? QString() : marked->designName);
}

void CardDesignControl::select(const QString& designName) {
    selectedDesign_ = designName;
    for (const auto& tile : tiles_)
        tile->setMarked(tile->id() == designName);
}

} // namespace fennick::screens
