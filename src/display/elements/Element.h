#pragma once

// The base of everything on the stage: a box with a place in a tree, a size rule, styles, filters and a life cycle.
// Lengths are device pixels. Layout and painting are deferred to the stage's next frame, and setting a value that is
// already there invalidates nothing.

#include "display/elements/Events.h"
#include "display/layout/Geometry.h"
#include "display/layout/LayoutState.h"
#include "display/paint/Filter.h"
#include "display/paint/PaintState.h"
#include "display/style/Style.h"

#include <QRectF>
#include <QStringList>

class QPainter;
class QTransform;

namespace fennick::display {

class Stage;

using ElementPtr = std::shared_ptr<Element>;

/// Where the pointer finds an element.
enum class HitArea {
    BOX,      ///< in its whole box, drawn or not, and on its children
    CHILDREN, ///< only on its children: an overlay that lets the pointer through
    NONE,     ///< nowhere, nor on its children
};

class Element : public EventDispatcher {
public:
    ~Element() override;

    // The tree

    [[nodiscard]] Element* parent() const { return parent_; }
    /// Back to front, with the parts of a control. A Group's own list is elements().
    [[nodiscard]] const std::vector<ElementPtr>& children() const { return children_; }
    /// Null while the element is not on a stage.
    [[nodiscard]] Stage* stage() const;
    /// Whether the other is this element or lies somewhere below it.
    [[nodiscard]] bool contains(const Element* other) const;
    /// The nearest ancestor that is a T (a class or an interface), or null.
    template <class T>
    [[nodiscard]] T* ancestor() const {
        for (Element* each = parent_; each; each = each->parent_) {
            if (auto* match = dynamic_cast<T*>(each))
                return match;
        }
        return nullptr;
    }
    /// Keep the result if the element is to live on.
    ElementPtr removeFromParent();

    /// A name by which owners, tools and tests can tell the element.
    [[nodiscard]] const QString& id() const { return id_; }
    void setId(const QString& id) { id_ = id; }
    /// The text that the element itself shows to the user, if any.
    [[nodiscard]] virtual QString shownText() const { return {}; }

    // Position and size. The size is unscaled; the position is that of the top left corner in the parent.

    [[nodiscard]] double x() const { return position_.x(); }
    [[nodiscard]] double y() const { return position_.y(); }
    [[nodiscard]] QPointF position() const { return position_; }
    void setX(double x) { setPosition(x, y()); }
    void setY(double y) { setPosition(x(), y); }
    void setPosition(double x, double y) { setPosition({x, y}); }
    void setPosition(QPointF position);

    /// The size as last laid out or set.
    [[nodiscard]] double width() const { return size_.width(); }
    [[nodiscard]] double height() const { return size_.height(); }
    [[nodiscard]] QSizeF size() const { return size_; }
    /// (0, 0) to the size.
    [[nodiscard]] QRectF box() const { return {QPointF(), size_}; }

    /// An explicit and a percent length clear each other; std::nullopt returns to the natural length.
    void setWidth(std::optional<double> width);
    void setHeight(std::optional<double> height);
    void setSize(double width, double height);
    void setSize(QSizeF size) { setSize(size.width(), size.height()); }
    void setPercentWidth(std::optional<double> percent);
    void setPercentHeight(std::optional<double> percent);
    void setFullWidth() { setPercentWidth(100); }
    void setFullHeight() { setPercentHeight(100); }
    void setFullSize();
    void setMinWidth(double width);
    void setMinHeight(double height);
    void setMaxWidth(std::optional<double> width);
    void setMaxHeight(std::optional<double> height);
    [[nodiscard]] const SizeRule& widthRule() const { return widthRule_; }
    [[nodiscard]] const SizeRule& heightRule() const { return heightRule_; }

    [[nodiscard]] const Constraints& constraints() const { return constraints_; }
    void setConstraints(const Constraints& constraints);
    void setLeft(std::optional<double> left);
    void setTop(std::optional<double> top);
    void setRight(std::optional<double> right);
    void setBottom(std::optional<double> bottom);

    /// What the content needs. Measured on demand, also off the stage.
    [[nodiscard]] QSizeF naturalSize();
    /// The explicit or else the natural size, within the minimum and the maximum.
    [[nodiscard]] QSizeF preferredSize();

    /// An element that is left out keeps its position, gets its preferred size and takes no room.
    [[nodiscard]] bool includeInLayout() const { return includeInLayout_; }
    void setIncludeInLayout(bool include);

    /// For a parent that lays its children out: places the element without touching its size rules.
    void setLayoutBox(const QRectF& unscaledBox);

    // Scale and rotation. Layout uses the scaled size, so scale 0 takes no room; it ignores the rotation.

    [[nodiscard]] double scaleX() const { return scale_.width(); }
    [[nodiscard]] double scaleY() const { return scale_.height(); }
    /// Scales from the top left corner, by 0 or more. To mirror a picture, see Picture::mirrored().
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    /// Degrees clockwise.
    [[nodiscard]] double rotation() const { return rotation_; }
    void setRotation(double degrees);
    /// The centre of rotation as a share of the size: (0, 0) at first, (0.5, 0.5) for the middle.
    void setRotationCenter(QPointF share);

    /// Includes the scrolling or scaling that the parent applies to its content.
    [[nodiscard]] QTransform transformToParent() const;
    [[nodiscard]] QTransform transformToStage() const;
    [[nodiscard]] QPointF localToStage(QPointF point) const;
    [[nodiscard]] QPointF stageToLocal(QPointF point) const;
    [[nodiscard]] QRectF stageBounds() const;

    // Appearance

    /// An invisible element keeps its room.
    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool visible);
    /// An element fades as one layer with all that it holds.
    [[nodiscard]] double alpha() const { return alpha_; }
    void setAlpha(double alpha);
    /// Whether painting and the pointer end at the element's box.
    [[nodiscard]] bool clipped() const { return clipped_; }
    void setClipped(bool clipped);
    /// Paints the element once and copies it from then on, as is done for one with a filter. It pays for shapes that
    /// seldom change and over which other things move.
    void keepAsLayer();

    [[nodiscard]] const Filters& filters() const { return filters_; }
    void setFilters(Filters filters);
    /// The first filter of a kind.
    template <class T>
    [[nodiscard]] std::optional<T> filter() const {
        for (const Filter& each : filters_) {
            if (const T* match = std::get_if<T>(&each))
                return *match;
        }
        return std::nullopt;
    }
    /// Lets a function change the first filter of a kind. Does nothing if there is none.
    template <class T, class Change>
    void changeFilter(Change change) {
        Filters changed = filters_;
        for (Filter& each : changed) {
            if (T* match = std::get_if<T>(&each)) {
                change(*match);
                return setFilters(std::move(changed));
            }
        }
    }

    /// The tint applies after the filters. A colour replaces red, green and blue.
    [[nodiscard]] const std::optional<ColorTransform>& tint() const { return tint_; }
    void setTint(Rgb color) { setTint(ColorTransform::solid(color)); }
    void setTint(const std::optional<ColorTransform>& tint);

    // Input

    /// A disabled element, with all that it holds, passes the pointer to its ancestors.
    [[nodiscard]] bool enabled() const { return enabled_; }
    virtual void setEnabled(bool enabled);
    [[nodiscard]] HitArea hitArea() const { return hitArea_; }
    void setHitArea(HitArea area) { hitArea_ = area; }

    [[nodiscard]] bool hasFocus() const;
    /// Takes the stage's focus, even when disabled. Does nothing off the stage.
    virtual void setFocus();

    // Styles

    /// The kind by which the style sheet's selectors name the element.
    [[nodiscard]] virtual std::string_view styleKind() const { return {}; }
    /// Style names, separated by blanks.
    [[nodiscard]] QString styleName() const { return styleNames_.join(u' '); }
    void setStyleName(const QString& names);

    template <class T>
    [[nodiscard]] std::optional<T> style(const StyleKey<T>& key) const {
        return StyleValues::unwrap<T>(findStyle(key));
    }
    template <class T>
    [[nodiscard]] T style(const StyleKey<T>& key, std::type_identity_t<T> fallback) const {
        return style(key).value_or(std::move(fallback));
    }
    template <class T>
    void setStyle(const StyleKey<T>& key, std::type_identity_t<T> value) {
        if (ownStyles_.set(key, std::move(value)))
            announceStyleChange({&key});
    }
    void clearStyle(const StyleKeyBase& key);

    // Life cycle

    /// Whether creation is complete.
    [[nodiscard]] bool created() const { return layout_.created; }

    /// Asks for a new measure() and a new layOut().
    void invalidateSize();
    void invalidateLayout();
    /// Asks for a new paint().
    void invalidatePaint();

protected:
    Element();

    // Each hook runs just before the listeners of its ElementEvent.
    virtual void onAddedToStage() {}
    virtual void onCreationComplete() {}
    virtual void onResize() {}
    virtual void onUpdateComplete() {}
    virtual void onRemovedFromStage() {}
    /// Also runs, for all styles, when the element or an ancestor gets a parent.
    virtual void onStyleChanged(StyleChange) {}

    /// The natural size; the children have theirs already.
    virtual QSizeF measure() { return {0, 0}; }
    /// Places the children within size(), with their setLayoutBox().
    virtual void layOut() {}
    /// Whether a child's own position and its edge constraints count, as they do in an absolute layout.
    [[nodiscard]] virtual bool placesChildrenAbsolutely() const { return false; }

    /// Paints the element itself, under its children, in its own coordinates and within paintBounds().
    virtual void paint(QPainter&) {}
    [[nodiscard]] virtual QRectF paintBounds() const { return {}; }
    /// Whether paint() lays one thing over another, so that fading needs a layer.
    [[nodiscard]] virtual bool paintsOverItself() const { return false; }
    /// Whether paint() covers all of paintBounds() with opaque pixels, so that nothing beneath needs painting.
    [[nodiscard]] virtual bool isOpaque() const { return false; }
    /// From the children's coordinates to the element's own, for scrolling and scaling.
    [[nodiscard]] virtual QTransform contentTransform() const;

    /// Takes the child from its former parent. An index beyond the end appends.
    void insertChild(ElementPtr child, int index);
    void appendChild(ElementPtr child);
    /// Returns null if it is not a child.
    ElementPtr removeChild(const Element* child);
    void moveChild(const Element* child, int index);

    [[nodiscard]] std::shared_ptr<EventDispatcher> eventParent() const override;
    void prepareEvent(Event& event) override;

private:
    friend class LayoutPass;
    friend class Renderer;
    friend class Stage;

    void enterStage();
    void leaveStage();
    void forgetStage();
    void requestStageFrame() const;

    void setSizeRules(const SizeRule& widthRule, const SizeRule& heightRule);
    void setActualSize(QSizeF size);
    void invalidateMeasure();
    void invalidatePlaceInParent();
    /// The element looks as before, but lies elsewhere or is shown differently as a whole.
    void invalidateComposition();
    /// Sets a flag in the element and in all its ancestors, and asks for a frame.
    void markPending(bool LayoutState::*flag);
    void markAncestorsForPainting();

    [[nodiscard]] const std::any* findStyle(const StyleKeyBase& key) const;
    void announceStyleChange(StyleChange change);

    Element* parent_ = nullptr;
    std::vector<ElementPtr> children_;
    QString id_;

    QPointF position_;
    QSizeF size_{0, 0};
    SizeRule widthRule_;
    SizeRule heightRule_;
    Constraints constraints_;
    QSizeF scale_{1, 1};
    double rotation_ = 0;
    QPointF rotationCenter_;

    double alpha_ = 1;
    Filters filters_;
    std::optional<ColorTransform> tint_;

    QStringList styleNames_;
    StyleValues ownStyles_;

    LayoutState layout_;
    PaintState painting_;

    HitArea hitArea_ = HitArea::BOX;
    bool onStage_ = false;
    bool includeInLayout_ = true;
    bool visible_ = true;
    bool clipped_ = false;
    bool keptAsLayer_ = false;
    bool enabled_ = true;
};

} // namespace fennick::display
