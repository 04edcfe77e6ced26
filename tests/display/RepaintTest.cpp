// Changes trees at random, and checks that repainting only what changed gives the picture that a fresh stage paints.

#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"

namespace fennick::display {

namespace {

constexpr QSize STAGE_SIZE{240, 240};
constexpr int GROUPS = 6;
constexpr int CHANGES = 60;

class RandomTree {
public:
    explicit RandomTree(unsigned seed) : random_(seed) {
        for (int i = 0; i < GROUPS; ++i) {
            auto group = (i < 2 ? *stage : *groups_[below(i)]).add<Group>();
            groups_.push_back(group);
            rects_.push_back(group->add<Rect>(SolidColor{color()}, below(8)));
            labels_.push_back(group->add<Label>("Äg"));
            elements_.insert(elements_.end(), {group, rects_.back(), labels_.back()});
            rects_.back()->setSize(length(), length());
            rects_.back()->setPosition(length(), length());
        }
    }

    void change() {
        Element& element = *elements_[below(3 * GROUPS)];
        Group& group = *groups_[below(GROUPS)];
        const std::vector<std::function<void()>> changes{
            [&] { element.setPosition(length(), length()); },
            [&] { element.setSize(length(), length()); },
            [&] { element.setScale(0.5 * below(4)); },
            [&] { element.setVisible(below(3) > 0); },
            [&] { element.setAlpha(below(4) / 2.0); },
            [&] { element.setClipped(below(2) > 0); },
            [&] { element.setStyle(Style::COLOR, color()); },
            [&] {
                element.setFilters(
                    {DropShadow{.alpha = below(3) / 2.0, .distance = length() / 4}, Glow{.alpha = below(2) * 1.0}});
            },
            [&] { element.setFilters({}); },
            [&] { element.setTint(below(2) ? std::optional(ColorTransform{0.5}) : std::nullopt); },
            [&] { element.removeFromParent(); },
            [&] { group.addElementAt(rects_[below(GROUPS)], below(3)); },
            [&] { stage->addElementAt(shared(&element), below(3)); },
            [&] {
                group.setScrollPosition({0, length()});
            },
            [&] {
                rects_[below(GROUPS)]->setFill(SolidColor{color(), below(3) / 2.0});
            },
            [&] { labels_[below(GROUPS)]->setText(QString(below(5), u'W')); },
        };
        changes[below(static_cast<int>(changes.size()))]();
        stage->validateNow();
    }

    const std::shared_ptr<Stage> stage = make<Stage>(STAGE_SIZE);

private:
    int below(int limit) { return static_cast<int>(random_() % limit); }
    double length() { return below(320) / 4.0; }
    Rgb color() { return below(0x1000000); }

    std::mt19937 random_;
    std::vector<ElementPtr> elements_;
    std::vector<std::shared_ptr<Group>> groups_;
    std::vector<std::shared_ptr<Rect>> rects_;
    std::vector<std::shared_ptr<Label>> labels_;
};

/// Soft edges come out a shade apart depending on where a repainted area cuts them.
bool looksAlike(const QImage& first, const QImage& second) {
    constexpr int TOLERANCE = 6;
    return std::equal(first.constBits(), first.constBits() + first.sizeInBytes(), second.constBits(),
                      [](int a, int b) { return std::abs(a - b) <= TOLERANCE; });
}

using RepaintTest = test::Fixture;

TEST_F(RepaintTest, PaintingEachChangeGivesThePictureOfPaintingOnce) {
    for (unsigned seed = 1; seed <= 100; ++seed) {
        RandomTree stepwise(seed);
        RandomTree atOnce(seed);
        for (int i = 0; i < CHANGES; ++i) {
            stepwise.change();
            atOnce.change();
            if (i % (1 + seed % 3) == 0)
                stepwise.stage->render();
        }
        stepwise.stage->render();
        atOnce.stage->render();
        EXPECT_TRUE(looksAlike(stepwise.stage->frame(), atOnce.stage->frame())) << "seed " << seed;
    }
}

} // namespace

} // namespace fennick::display
