// Changes trees at random, and checks that repainting only what changed gives the picture that a fresh stage paints.

#include "display/elements/DrawingSurface.h"
#include "display/elements/Graphic.h"
#include "display/elements/Image.h"
#include "display/elements/Label.h"
#include "display/elements/Shapes.h"
#include "support/gui/StageFixture.h"

#include <QPainter>

namespace fennick::display {

namespace {

constexpr int STAGE_SIDE = 240;
constexpr int GROUPS = 6;
constexpr int CHANGES = 80;

// Builds a tree of elements from a seed and changes it step by step. Two trees with the same seed
// stay alike as long as they receive the same calls to change(), since every choice comes from one
// generator. Nothing that depends on painting may draw a random number, or a tree painted more
// often would drift away from its twin.
class RandomTree {
public:
    explicit RandomTree(unsigned seed) : random_(seed) {
        for (int i = 0; i < GROUPS; ++i) {
            // The first two groups go onto the stage, so from the third on there is an earlier
            // group to choose as parent.
            Group& parent = i < 2 ? *stage : any(groups_);
            // Groups 2 and 5 are graphics. The other four are surfaces that pass through addTo
            // twice, to be listed both as surface and as group. They therefore stand twice in
            // elements_ and are picked twice as often.
            if (i % 3 == 2)
                addTo(parent, groups_, make<Graphic>());
            else
                addTo(parent, groups_, addTo(parent, surfaces_, make<DrawingSurface>()));
            Group& group = *groups_.back();
            addTo(group, labels_, make<Label>("Äg Wj"));
            addTo(group, images_, make<Image>(picture()));
            if (i % 2 == 0)
                addTo(group, shapes_, make<Rect>(SolidColor{color()}, below(8)));
            else
                addTo(group, shapes_, make<Ellipse>(SolidColor{color()}));
            shapes_.back()->setSize(length(), length());
            shapes_.back()->setPosition(length(), length());
        }
    }

    void change() {
        // The full list is built each time, but just the chosen entry runs, so the others draw no
        // random numbers.
        const std::vector<std::function<void()>> changes = below(2) ? changesOf(any(elements_)) : changesOfContent();
        changes[below(static_cast<int>(changes.size()))]();
    }

    const std::shared_ptr<Stage> stage = make<Stage>(QSize(STAGE_SIDE, STAGE_SIDE));

private:
    // The returned functions run after this call has ended. They may refer to the element and to
    // the tree, which live on, but a local variable captured here would be gone.
    std::vector<std::function<void()>> changesOf(Element& element) {
        return {
            [&] { element.setPosition(length(), length()); },
            [&] { element.setSize(length(), length()); },
            [&] { element.setWidth(below(12)); },
            [&] { element.setScale(0.5 * below(4)); },
            [&] { element.setRotation(below(3) * 45); },
            [&] { element.setVisible(below(3) > 0); },
            [&] { element.setEnabled(below(3) > 0); },
            [&] { element.setAlpha(below(4) / 2.0); },
            [&] { element.setClipped(below(2) > 0); },
            [&] { element.keepAsLayer(); },
            [&] { element.setStyle(Style::COLOR, color()); },
            [&] { element.setStyle(Style::FONT_SIZE, 8 + length() / 2); },
            [&] { element.setStyle(Style::TEXT_ALIGN, static_cast<HorizontalAlign>(below(3))); },
            [&] {
                element.setFilters({filter(), filter()});
            },
            [&] { element.changeFilter<DropShadow>([&](DropShadow& shadow) { shadow.distance = below(9); }); },
            [&] { element.setFilters({}); },
            [&] { element.setTint(below(2) ? std::optional(ColorTransform{0.5}) : std::nullopt); },
            [&] { element.removeFromParent(); },
            [&] {
                // A group inside the element is passed over, since moving an element into its own
                // descendant would close a loop.
                if (Group& group = any(groups_); !element.contains(&group))
                    group.addElementAt(shared(&element), below(3));
            },
            [&] { stage->addElementAt(shared(&element), below(3)); },
        };
    }

    std::vector<std::function<void()>> changesOfContent() {
        return {
            [&] { any(groups_).setScrollPosition(QPointF(0, length())); },
            [&] { any(groups_).setColumnLayout({.gap = length() / 8}); },
            [&] { any(groups_).setAbsoluteLayout(); },
            [&] { any(surfaces_).setDrawing(drawing()); },
            [&] { any(shapes_).setFill(SolidColor(color(), below(3) / 2.0)); },
            [&] { any(shapes_).setStroke(Stroke(SolidColor{color()}, below(20))); },
            [&] { any(labels_).setText(QString("WW ").repeated(below(4))); },
            [&] { any(labels_).setMaxDisplayedLines(below(3)); },
            [&] { any(images_).setSource(picture()); },
            [&] { any(images_).setScaleMode(static_cast<ScaleMode>(below(3))); },
        };
    }

    Filter filter() {
        // All four filters are made before one is chosen, so a call always draws the same amount
        // of random numbers. An alpha of 0 can come up and gives an invisible filter.
        const std::array<Filter, 4> filters{Blur{length() / 8},
                                            DropShadow{.alpha = below(3) / 2.0, .distance = length() / 4},
                                            Glow{.alpha = below(2) * 1.0}, ColorTransform{0.2, 1, 0.5}.toMatrix()};
        return filters[below(filters.size())];
    }

    Picture picture() {
        const QSizeF size{10 + length() / 2, 10 + length() / 2};
        // Size and colour are captured by value because the picture is drawn later. The colour is
        // also chosen now and not during drawing, where it would take a random number for each
        // rendering.
        return Picture::drawn(
            size, [size, rgb = color()](QPainter& painter) { painter.fillRect(QRectF({}, size), toQColor(rgb)); });
    }

    Drawing drawing() {
        // The corner lies between -20 and 59.75, so drawings also extend to the left of and above
        // their surface's origin.
        const QRectF rect{length() - 20, length() - 20, length(), length()};
        Drawing result;
        result.addRect(rect, {SolidColor{color()}, Stroke{SolidColor{color()}, length() / 10}});
        if (below(2))
            result.addShadow(rect, {.blur = length() / 8, .distance = length() / 8});
        return result;
    }

    template <class Kind, class T>
    std::shared_ptr<T> addTo(Group& parent, std::vector<std::shared_ptr<Kind>>& kind, std::shared_ptr<T> element) {
        kind.push_back(element);
        elements_.push_back(element);
        return parent.addElement(element);
    }

    template <class T>
    T& any(const std::vector<std::shared_ptr<T>>& list) {
        // The list must not be empty, as below(0) would divide by zero.
        return *list[below(list.size())];
    }

    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }
    // Quarter steps from 0 to 79.75, so that edges often fall between whole pixels and rounding is
    // exercised.
    double length() { return below(320) / 4.0; }
    Rgb color() { return below(0x1000000); }

    std::mt19937 random_;
    std::vector<ElementPtr> elements_;
    std::vector<std::shared_ptr<Group>> groups_;
    std::vector<std::shared_ptr<DrawingSurface>> surfaces_;
    std::vector<std::shared_ptr<FilledShape>> shapes_;
    std::vector<std::shared_ptr<Label>> labels_;
    std::vector<std::shared_ptr<Image>> images_;
};

/// Soft edges come out a shade apart depending on where a repainted area cuts them.
bool looksAlike(const QImage& first, const QImage& second) {
    constexpr int TOLERANCE = 6;
    // Compares byte by byte, which is channel by channel, up to the length of the first image.
    // Both must have the same size and format.
    return std::equal(first.constBits(), first.constBits() + first.sizeInBytes(), second.constBits(),
                      [](int a, int b) { return std::abs(a - b) <= TOLERANCE; });
}

using RepaintTest = test::Fixture;

TEST_F(RepaintTest, PaintingEachChangeGivesThePictureOfPaintingOnce) {
    for (unsigned seed = 1; seed <= 160; ++seed) {
        RandomTree stepwise(seed);
        RandomTree atOnce(seed);
        // Both trees get the same change in each round. The first is painted again and again along
        // the way, the second once at the very end, which makes its frame the reference.
        for (int i = 0; i < CHANGES; ++i) {
            stepwise.change();
            atOnce.change();
            // An exposed window is painted even while its layout is pending.
            if (seed % 2 == 0)
                stepwise.stage->render();
            // Both layouts are brought up to date after every change, so that painting is the only
            // thing in which the two runs differ.
            stepwise.stage->validateNow();
            atOnce.stage->validateNow();
            // Depending on the seed, this paints after every change, every second or every third,
            // so that several changes also have to be gathered into one repaint.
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
