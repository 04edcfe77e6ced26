/*
 * Each frame is made in two walks over the element tree. survey() brings bounds and layers up to
 * date and collects the damaged region; then, for each damaged rectangle, findCover() looks for an
 * opaque element that hides everything beneath it, and paint() draws from there on. The second
 * walk relies on the bounds, layer boxes and layers left by the first, so render() starts with
 * findDamage(). Damage adds up until render() hands it back and clears it.
 */
#include "display/paint/Renderer.h"

#include "display/elements/Element.h"
#include "display/paint/Fill.h"
#include "display/paint/Layer.h"
#include "display/paint/PixelGrid.h"

#include <QPainter>
#include <QtMath>

namespace fennick::display {

namespace {

constexpr double DEFAULT_DISABLED_ALPHA = 0.5;
/// Each rectangle costs a walk through the tree; beyond this many, their bounding rectangle is cheaper.
constexpr int MAX_DAMAGE_RECTS = 32;
/// Room for what is moved onto whole pixels.
constexpr QMargins SNAP_MARGIN{1, 1, 1, 1};

double opacityOf(const Element& element) {
    if (!element.visible())
        return 0;
    const double dimming = element.enabled() ? 1 : element.style(Style::DISABLED_ALPHA, DEFAULT_DISABLED_ALPHA);
    return std::clamp(element.alpha() * dimming, 0.0, 1.0);
}

// An empty rectangle stays empty instead of growing by the margin, so that tests for empty bounds
// work.
QRect pixelsCoveredBy(const QRectF& rect, const QTransform& transform) {
    return rect.isEmpty() ? QRect() : transform.mapRect(rect).toAlignedRect() + SNAP_MARGIN;
}

/// The whole pixels that lie inside.
QRect innerPixels(const QRectF& rect) {
    // Pixels that are covered in part do not count: 0.4 to 10.6 gives pixels 1 to 9. The -1 is
    // there because a QRect includes its last pixel.
    return {QPoint(qCeil(rect.left()), qCeil(rect.top())), QPoint(qFloor(rect.right()) - 1, qFloor(rect.bottom()) - 1)};
}

QPoint originOf(const QTransform& transform) {
    return nearestPixel({transform.dx(), transform.dy()});
}

} // namespace

void Renderer::setBackgroundColor(Rgb color) {
    if (std::exchange(backgroundColor_, color) != color)
        damage_ = frame_.rect();
}

const QRegion& Renderer::findDamage(Element& root) {
    // Comes before the survey, which limits damage to the frame's rectangle.
    if (const QSize size = root.size().toSize(); frame_.size() != size)
        resizeFrame(size);
    survey(root, {.exposed = frame_.rect()});
    return damage_;
}

void Renderer::resizeFrame(QSize size) {
    // A turn of the device keeps the number of pixels, and so the frame keeps its memory: new memory as large as the
    // screen would cost a fault for each of its pages.
    using Buffer = std::vector<uchar>;
    // 1080 by 1920 and 1920 by 1080 both need 8294400 bytes. The cast comes first so that the
    // product is not computed as an int.
    const auto bytes = static_cast<std::size_t>(size.width()) * size.height() * sizeof(QRgb);
    // Lets go of the frame's own keeper, so that a use count above 1 below means that a copy of
    // the frame is still held elsewhere and must not be painted over.
    frame_ = QImage();
    if (!buffer_ || buffer_.use_count() > 1 || buffer_->size() != bytes)
        buffer_ = std::make_shared<Buffer>(bytes);
    // Copies of the frame keep the memory alive.
    auto* keeper = new std::shared_ptr<Buffer>(buffer_);
    frame_ = QImage(
        buffer_->data(), size.width(), size.height(), size.width() * static_cast<qsizetype>(sizeof(QRgb)),
        QImage::Format_RGB32, [](void* kept) { delete static_cast<std::shared_ptr<Buffer>*>(kept); }, keeper);
    damage_ = frame_.rect();
}

void Renderer::addDamage(const QRect& rect) {
    if (rect.isEmpty())
        return;
    damage_ += rect;
    if (damage_.rectCount() > MAX_DAMAGE_RECTS)
        damage_ = damage_.boundingRect();
}

// Returns early where neither the element, an ancestor nor a descendant has changed; the bounds of
// the last frame then still hold. A change is handed down to the children, because it moves or
// fades them too.
void Renderer::survey(Element& element, const Survey& above) {
    PaintState& state = element.painting_;
    const bool changed = above.ancestorChanged || state.compositionChanged || state.lookChanged;
    if (!changed && !state.descendantChanged)
        return;
    const bool wasLayered = state.layer != nullptr;
    // A change of composition alone keeps the layer, so a moved or faded element can use its
    // pixels again.
    if (state.lookChanged || state.descendantChanged)
        state.layer.reset();
    state.lookChanged = state.compositionChanged = state.descendantChanged = false;

    // In a layer a change does not stay in its place: filters spread it, and the layer lies on whole pixels.
    const bool asAWhole = changed || wasLayered;
    // Damages the old place, so it must come before the bounds are replaced below.
    addDamage((std::exchange(state.vacated, {}) | (asAWhole ? state.bounds : QRect())) & above.exposed);

    const QTransform transform = element.transformToParent() * above.transform;
    const double opacity = opacityOf(element);
    const bool shown = opacity > 0 && transform.isInvertible();
    // When the whole element is damaged anyway, the children get an empty exposed rectangle and
    // add no damage of their own. Children of an element that does not show are not visited and
    // keep their flags.
    state.bounds = shown ? surveyContent(element, {transform, asAWhole ? QRect() : above.exposed, changed}) : QRect();

    const bool filtered = element.tint_ || Layer::anyShows(element.filters_);
    // A faded element that paints a single thing needs no layer, since that thing can be drawn
    // with the opacity directly.
    const bool layered =
        !state.bounds.isEmpty() && (filtered || element.keptAsLayer_ || (opacity < 1 && state.compound));
    if (layered) {
        // Taken before the filters widen the bounds. Measured from the origin, the box does not
        // depend on where the element lies.
        state.layerBox = (state.bounds + SNAP_MARGIN).translated(-originOf(transform));
        state.bounds = Layer::filteredBounds(state.bounds + SNAP_MARGIN, element.filters_);
        if (!state.layer)
            state.layer = std::make_unique<Layer>();
    } else {
        state.layer.reset();
    }
    // The second test catches an element that has just become layered, for example because a
    // second child turned a faded element into a compound one.
    if (asAWhole || layered)
        addDamage(state.bounds & above.exposed);
}

QRect Renderer::surveyContent(Element& element, const Survey& inside) {
    const QRect box = pixelsCoveredBy(element.box(), inside.transform);
    Survey forChildren = inside;
    if (element.clipped_)
        forChildren.exposed &= box;

    QRect bounds = pixelsCoveredBy(element.paintBounds(), inside.transform);
    bool compound = false;
    for (const auto& child : element.children_) {
        survey(*child, forChildren);
        const PaintState& childState = child->painting_;
        if (!childState.bounds.isEmpty()) {
            // Compound from the second thing that shows. A child with a layer counts as one thing,
            // as it is drawn as a single image.
            compound = compound || !bounds.isEmpty() || (childState.compound && !childState.layer);
            bounds |= childState.bounds;
        }
    }
    element.painting_.compound = compound || element.paintsOverItself();
    return element.clipped_ ? bounds & box : bounds;
}

QRegion Renderer::render(Element& root) {
    findDamage(root);
    if (damage_.isEmpty())
        return {};

    QPainter painter(&frame_);
    painter.setRenderHint(QPainter::Antialiasing);
    for (const QRect& area : damage_) {
        // The clip is given in frame pixels, and the last round may have left another transform
        // behind.
        painter.resetTransform();
        painter.setOpacity(1);
        painter.setClipRect(area);
        cover_ = findCover(root, area, {}, frame_.rect());
        if (!cover_)
            painter.fillRect(area, toQColor(backgroundColor_));
        paint(painter, root, {.area = area});
    }
    cover_ = nullptr;
    return std::exchange(damage_, {});
}

// Finds the last element in painting order that fills the area with opaque pixels. Layered, faded
// or turned elements are passed over with their whole subtree, so a cover never lies inside a
// layer. Transform and clip are copies, so that siblings do not affect each other.
const Element* Renderer::findCover(const Element& element, const QRect& area, QTransform transform, QRect clip) {
    const PaintState& state = element.painting_;
    if (!state.bounds.intersects(area) || state.layer || opacityOf(element) < 1)
        return nullptr;
    transform = element.transformToParent() * transform;
    if (!isUpright(transform))
        return nullptr;
    if (element.clipped_)
        clip &= innerPixels(transform.mapRect(element.box()));

    const Element* cover =
        element.isOpaque() && (innerPixels(transform.mapRect(element.paintBounds())) & clip).contains(area) ? &element
                                                                                                            : nullptr;
    // Children are painted over their parent and later ones over earlier ones, so the last find
    // wins.
    for (const auto& child : element.children_) {
        if (const Element* above = findCover(*child, area, transform, clip))
            cover = above;
    }
    return cover;
}

void Renderer::paint(QPainter& painter, Element& element, const Brushwork& above) {
    const PaintState& state = element.painting_;
    if (state.bounds.isEmpty() || (above.area && !above.area->intersects(state.bounds)))
        return;
    // While a cover is pending, elements that do not contain it are skipped, as it will hide them.
    // Reaching it clears the pointer, and from then on painting goes on as usual.
    if (cover_ == &element)
        cover_ = nullptr;
    else if (cover_ && !element.contains(cover_))
        return;
    const Brushwork inside{element.transformToParent() * above.transform, above.opacity * opacityOf(element),
                           above.area};
    if (state.layer)
        paintLayer(painter, element, inside);
    else
        paintContent(painter, element, inside);
}

void Renderer::paintContent(QPainter& painter, Element& element, Brushwork inside) {
    if (element.clipped_) {
        const QRectF box = snappedRect(element.box(), inside.transform);
        painter.save();
        if (isUpright(inside.transform)) {
            // Qt copies pixels fastest under a clip of whole pixels.
            const QRect pixels = inside.transform.mapRect(box).toRect();
            // The rectangle is already in pixels of the painter's image, so no transform may apply
            // to it. Intersecting keeps the clips of the ancestors and of the damaged area.
            painter.resetTransform();
            painter.setClipRect(pixels, Qt::IntersectClip);
            if (inside.area)
                *inside.area &= pixels;
        } else {
            painter.setTransform(inside.transform);
            painter.setClipRect(box, Qt::IntersectClip);
        }
    }
    // With the cover still pending among the children, this element's own painting would be hidden
    // and is left out.
    if (!element.paintBounds().isEmpty() && !cover_) {
        painter.save();
        painter.setTransform(inside.transform);
        painter.setOpacity(inside.opacity);
        element.paint(painter);
        painter.restore();
    }
    for (const auto& child : element.children_)
        paint(painter, *child, inside);
    if (element.clipped_)
        painter.restore();
}

void Renderer::paintLayer(QPainter& painter, Element& element, const Brushwork& inside) {
    const QTransform& transform = inside.transform;
    // Without the translation, an element that merely moves still fits its layer and is not
    // rendered again.
    const QTransform aroundOrigin(transform.m11(), transform.m12(), transform.m21(), transform.m22(), 0, 0);
    Layer& layer = *element.painting_.layer;
    if (!layer.fits(aroundOrigin)) {
        Pixels content = Pixels::transparent(element.painting_.layerBox);
        QPainter contentPainter(&content.image);
        contentPainter.setRenderHint(QPainter::Antialiasing);
        // Puts the element's origin at minus the offset: a box that starts at (-5, -3) has it at
        // pixel (5, 3). The damaged area is not passed on, because the layer outlasts it and must
        // be complete; the element's own fade is left to the drawing below.
        paintContent(contentPainter, element,
                     {aroundOrigin * QTransform::fromTranslate(-content.offset.x(), -content.offset.y())});
        contentPainter.end();
        layer.setContent(std::move(content), aroundOrigin);
        ++layersRendered_;
    }

    const Pixels& pixels = layer.result(element.filters_, element.tint_, blurs_);
    // The pixels already have their final scale and rotation, so they are drawn untransformed at a
    // whole-pixel place.
    painter.resetTransform();
    painter.setOpacity(inside.opacity);
    painter.drawImage(originOf(transform) + pixels.offset, pixels.image);
}

} // namespace fennick::display
