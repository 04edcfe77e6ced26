/*
 * Puts a bar's buttons in one gapless row and paints a square fill over a button to show its
 * selection. The bar skin gives its host the row and one factory for all three button roles. The
 * button skin first lets ButtonSkin draw its background, then looks the current state up in a
 * table and adds the fill on top.
 */
#include "theme/skins/ButtonBarSkins.h"

#include "theme/InkRipple.h"

namespace fennick::theme {

using namespace display;
using namespace SkinStyle;

namespace {

struct StateFill {
    std::string_view state;
    const StyleKey<Rgb>* color;
};

// A state that is not listed, such as "disabled", gets no fill and keeps the plain background.
constexpr StateFill STATE_FILLS[]{{"up", &CHROME_COLOR},
                                  {"down", &DOWN_COLOR},
                                  {"upAndSelected", &SELECT_COLOR},
                                  {"downAndSelected", &SELECT_COLOR},
                                  {"overAndSelected", &DOWN_COLOR}};

/// Shares its width out in whole pixels, so that no seam shows between two fills.
class ButtonRow : public Group {
    QSizeF measure() override {
        QSizeF largest(0, 0);
        for (const auto& button : elements())
            largest = largest.expandedTo(button->preferredSize());
        // Room for the widest button in every place, since all get the same share; an empty row
        // measures 0 by 0.
        return {largest.width() * numElements(), largest.height()};
    }

    void layOut() override {
        // Rounds the shared edges and not the widths: 100 pixels for three buttons give the edges
        // 0, 33, 67 and 100, so the widths are 33, 34 and 33. Without buttons the loop never calls
        // it, so nothing is divided by zero.
        const auto edge = [this](int index) { return std::round(width() * index / numElements()); };
        const double rowHeight = std::max(height(), naturalSize().height());
        for (int index = 0; index < numElements(); ++index)
            elements()[index]->setLayoutBox({edge(index), 0, edge(index + 1) - edge(index), rowHeight});
    }
};

} // namespace

void ButtonBarSkin::createChildren() {
    const auto dataGroup = add<ButtonRow>();
    dataGroup->setFullSize();
    const auto factory = buttonFactory();
    hostAs<ButtonBar>().bindParts({factory, factory, factory, dataGroup});
}

ButtonBar::ButtonFactory ButtonBarSkin::buttonsOfStyle(const QString& styleName) {
    // Holds its own copy of the name, because the factory can be called after the caller's string
    // is gone.
    return [styleName] {
        auto button = make<ButtonBarButton>();
        button->setStyleName(styleName);
        return button;
    };
}

void ButtonBarButtonSkin::drawBackground(Drawing& drawing, double width, double height) {
    ButtonSkin::drawBackground(drawing, width, height);
    drawStateFill(drawing);
}

void ButtonBarButtonSkin::drawStateFill(Drawing& drawing) {
    if (const auto* fill = std::ranges::find(STATE_FILLS, currentState(), &StateFill::state);
        fill != std::end(STATE_FILLS))
        drawing.addRect(box(), filledBy(*this, *fill->color, Style::BACKGROUND_ALPHA));
    // Matches "upAndSelected" too. ButtonSkin leaves the ripples alone if its border mode draws
    // nothing, so they are ended here as well.
    if (currentState().starts_with("up"))
        inkHolder().destroyRipples();
}

} // namespace fennick::theme
