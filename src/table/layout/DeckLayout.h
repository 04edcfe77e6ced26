#pragma once

// The frames that mark the places of the piles. They lie under the cards, so they show where a pile is empty.

#include "display/elements/Group.h"

namespace fennick::display {
class Animation;
class Image;
class Label;
} // namespace fennick::display

namespace fennick::game {
class Sequence;
}

namespace fennick::table {

class DeckLayout : public display::Group {
public:
    enum class Filling { NONE, DARK };

    explicit DeckLayout(Filling filling) : filled_(filling == Filling::DARK) {}

    [[nodiscard]] QRectF place() const { return {position(), size()}; }
    virtual void setSizeAndPosition(const QRectF& place);

protected:
    void initialize() override;

private:
    bool filled_;
};

/// A building pile's frame. It shows the pile's direction, and what may start it.
class SequenceLayout final : public DeckLayout {
public:
    explicit SequenceLayout(int index) : DeckLayout(Filling::DARK), index_(index) {}

    void setSizeAndPosition(const QRectF& place) override;

    /// Shows the starting rank, or the mark of an empty pile that takes no joker.
    void replaceBackgroundImage(const game::Sequence& sequence);

    /// Holds the starting rank and the mark. It is the frame's next sibling, so that it does not glow with it.
    [[nodiscard]] const std::shared_ptr<display::Group>& rank() const { return rank_; }
    /// Empty while the mark is shown in its place.
    [[nodiscard]] QString startingRank() const;

    /// Lets the frame glow once.
    [[nodiscard]] display::Animation& flashingAnimation() const { return *flashingAnimation_; }

private:
    void initialize() override;

    int index_;
    std::shared_ptr<display::Group> rank_;
    std::shared_ptr<display::Label> rankText_;
    std::shared_ptr<display::Image> jokerForbidden_;
    std::shared_ptr<display::Animation> flashingAnimation_;
};

} // namespace fennick::table
