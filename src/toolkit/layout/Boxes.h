#pragma once

// Bordered boxes on a centred page, side by side in landscape and one above the other in portrait. All of it follows
// the stage by itself.
//
//     auto row = Page::addTo(content())->add<BoxRow>();
//     row->addBox(rating, BoxRow::Width::NATURAL);
//     row->addBox(figures);

#include "display/elements/Group.h"
#include "toolkit/shapes/Backgrounds.h"

namespace fennick::toolkit {

/// A group of full width in a rounded, light grey border. Elements and layout are set as on any group; it starts as a
/// column without gap or padding.
class Box : public display::Group {
public:
    /// The box's own inner margin, and the gap between boxes.
    static double spacing() { return dp(8); }

    Box();

    [[nodiscard]] Border& border() const { return *border_; }
    /// Any colour but light grey is drawn at half its strength.
    void setBorderColor(Rgb color);

private:
    std::shared_ptr<Border> border_ = make<Border>(foundation::BaseColors::LIGHT_GREY);
};

/// A group whose arrangement depends on the shape of the stage.
class AdaptiveGroup : public display::Group {
public:
    /// Whether the stage is in landscape, and has room for two boxes side by side.
    static bool wide(const display::Stage* stage);

protected:
    /// Runs when the group comes onto the stage, and whenever that changes its size.
    virtual void arrange() = 0;
    void onAddedToStage() override;
};

/// The column that holds a screen's boxes. It does not grow wider than is good to read.
class Page final : public AdaptiveGroup {
public:
    static std::shared_ptr<Page> addTo(Group& screenContent);

    Page();

private:
    void arrange() override;
};

/// Boxes of one height side by side on a wide stage, else a column. Without boxes it takes no room.
class BoxRow : public AdaptiveGroup {
public:
    /// What a box takes of the row: an equal share of what is left, or what its content needs.
    enum class Width { SHARED, NATURAL };

    BoxRow();

    template <std::derived_from<Element> T>
    std::shared_ptr<T> addBox(std::shared_ptr<T> box, Width width = Width::SHARED) {
        append(box, width);
        return box;
    }
    /// Appends a column for boxes that stay one above the other.
    std::shared_ptr<Group> addStack();

protected:
    void arrange() override;

private:
    void append(const display::ElementPtr& box, Width width);
};

} // namespace fennick::toolkit
