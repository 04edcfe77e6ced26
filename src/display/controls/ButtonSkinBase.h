#pragma once

// The base of the button skins: an optional icon and the label in a row within the paddings, at half opacity while the
// button is disabled. It draws no background.

#include "display/controls/SkinBase.h"

namespace fennick::display {

class Image;
class Label;

class ButtonSkinBase : public SkinBase {
public:
    [[nodiscard]] Label& labelDisplay() const { return *labelDisplay_; }
    /// Null without an icon.
    [[nodiscard]] Element* iconDisplay() const { return iconDisplay_.get(); }

protected:
    /// What a skin picks for its density, in its constructor.
    struct Metrics {
        double gap;
        Padding padding;
        /// The natural size is at least this.
        QSizeF defaultSize{0, 0};
        double borderSize = 0;
        /// Otherwise the icon stands at the left, and the label has the rest of the row and wraps in it.
        bool centered = true;
    };

    Metrics metrics = defaultMetrics();

    /// Appends a drawing of the skin's own as the icon; the button's icon is ignored from then on.
    void setOwnIcon(ElementPtr icon);

    void createChildren() override;
    void commitProperties() override;
    void commitCurrentState() override;
    QSizeF measure() override;
    void layoutContents(double width, double height) override;

private:
    static Metrics defaultMetrics();

    void replaceIcon(ElementPtr icon);
    [[nodiscard]] QSizeF iconSize() const;
    [[nodiscard]] double usedGap() const;

    std::shared_ptr<Label> labelDisplay_;
    ElementPtr iconDisplay_;
    bool hasOwnIcon_ = false;
};

} // namespace fennick::display
