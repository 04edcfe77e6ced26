/*
 * Joins the element tree to its window, renderer and pointer router. A request for a frame starts
 * a timer; runFrame then lays out, lets listeners react, lays out again and hands the damage to
 * the widget. Window size and orientation are kept in step from both sides: a resized window may
 * turn the stage, and a turned stage may resize its window. Focus and orientation change through
 * events whose listeners can step in, so the order of state changes and dispatches matters
 * throughout.
 */
#include "display/stage/Stage.h"

#include "display/layout/LayoutPass.h"
#include "display/paint/Renderer.h"
#include "display/stage/PointerRouter.h"
#include "display/stage/StageWidget.h"
#include "display/style/StyleManager.h"

#include <QScopedValueRollback>
#include <QScreen>

namespace fennick::display {

namespace {

/// A layout that does not come to rest goes on at this pace, and so leaves room for input.
constexpr auto RESTLESS_FRAME_INTERVAL = 16ms;

// Held weakly, so current() is null once the stage is gone.
struct CurrentStage {
    std::weak_ptr<Stage> stage;
};

} // namespace

// The pixel ratio is read from the widget, so widget_ must stay declared before pixelRatio_.
Stage::Stage(QSize pixels)
    : renderer_(std::make_unique<Renderer>()), pointer_(std::make_unique<PointerRouter>(*this)),
      widget_(std::make_unique<StageWidget>(*this)), pixelRatio_(widget_->devicePixelRatio()),
      naturallyWide_(pixels.width() > pixels.height()) {
    setSize(pixels);
}

Stage::~Stage() {
    forgetStage();
    // No frame may run on a tree that is being taken apart.
    frameTimer_.stop();
    // Elements go before the window, as their editors are its children.
    popUpLayer_->removeAllElements();
    removeAllElements();
}

void Stage::initialize() {
    const auto content = make<Group>();
    popUpLayer_ = make<Group>();
    forwardElementsTo(content);
    // The pop-up layer comes last, so the pointer reaches it before the content. Neither layer can
    // be hit itself, so a press on an empty spot falls through to the stage.
    for (const auto& layer : {content, popUpLayer_}) {
        layer->setFullSize();
        layer->setHitArea(HitArea::CHILDREN);
        appendChild(layer);
    }

    processWide<CurrentStage>().stage = weak(this);
    StyleManager::instance().observe(
        {this, [this](const StyleDeclaration& changed, const StyleKeyBase& key) { restyle(*this, changed, key); }});
    resizeWindow(size().toSize());
    enterStage();
    requestFrame();
}

Stage* Stage::current() {
    return processWide<CurrentStage>().stage.lock().get();
}

void Stage::setBackgroundColor(Rgb color) {
    renderer_->setBackgroundColor(color);
    requestFrame();
}

void Stage::restyle(Element& element, const StyleDeclaration& declaration, const StyleKeyBase& key) {
    if (declaration.appliesTo(element.styleKind(), element.styleNames_))
        element.announceStyleChange({&key});
    // Walks a copy, since a listener of the style change may add or remove children.
    for (const auto& child : std::vector(element.children()))
        restyle(*child, declaration, key);
}

QWidget& Stage::widget() const {
    return *widget_;
}

// The stage counts device pixels, the widget logical ones: at a ratio of 2, 1920 x 1080 becomes
// 960 x 540.
QRect Stage::toWidget(const QRectF& stageRect) const {
    return {(stageRect.topLeft() / pixelRatio()).toPoint(), (stageRect.size() / pixelRatio()).toSize()};
}

QSize Stage::screenSize() const {
    return widget_->screen()->size() * pixelRatio();
}

void Stage::resizeWindow(QSize pixels) {
    adoptWindowSize(pixels);
    widget_->resize(toWidget(box()).size());
}

// On a naturally wide stage, 1080 x 1920 counts as turned and leads to ROTATED_RIGHT. A square
// size tells nothing and leaves the orientation alone, as does a size that already fits it, so
// UPSIDE_DOWN survives a plain resize. The size is adopted even if a listener refuses the turn.
void Stage::adoptWindowSize(QSize pixels) {
    const bool turned = (pixels.width() > pixels.height()) != naturallyWide_;
    if (pixels.width() != pixels.height() && turned != isQuarterTurn(orientation_)) {
        // The picture turns against the device, so as to stay upright.
        if (deviceOrientation_)
            deviceOrientation_ = turned ? Orientation::ROTATED_LEFT : Orientation::NOT_ROTATED;
        acceptOrientation(turned ? Orientation::ROTATED_RIGHT : Orientation::NOT_ROTATED);
    }
    setSize(pixels);
}

// Listeners are asked before the change, so orientation() still gives them the former value. False
// means refused or already in force.
bool Stage::acceptOrientation(Orientation orientation) {
    if (orientation == orientation_ || !dispatchEvent(OrientationEvent::CHANGING, {.coming = orientation}))
        return false;
    orientation_ = orientation;
    return true;
}

void Stage::setOrientation(Orientation orientation) {
    // Must be read before acceptOrientation overwrites orientation_. The resize that follows finds
    // size and orientation in agreement and so asks for no second turn.
    const bool sidesChange = isQuarterTurn(orientation) != isQuarterTurn(orientation_);
    if (acceptOrientation(orientation) && sidesChange)
        resizeWindow(size().toSize().transposed());
}

Element* Stage::elementUnder(QPointF stagePoint) {
    return pointer_->elementUnder(stagePoint);
}

void Stage::cancelPress() {
    pointer_->cancel();
}

void Stage::takeOverPress(Element& ancestor) {
    pointer_->takeOver(ancestor);
}

// Null only takes the focus away. The focus is cleared before FOCUS_OUT and set before FOCUS_IN,
// so that listeners of either event see the state it announces.
void Stage::moveFocusTo(Element* element) {
    const ElementPtr coming = shared(element);
    const ElementPtr former = focus_.lock();
    if (coming == former)
        return;
    focus_.reset();
    if (former)
        former->dispatchEvent(FocusEvent::FOCUS_OUT);
    // A listener may have given the focus to another element, or taken this one away.
    if (coming && !focus() && coming->stage() == this) {
        focus_ = coming;
        coming->dispatchEvent(FocusEvent::FOCUS_IN);
    }
}

// Further requests while the timer runs are merged into the one pending frame.
void Stage::requestFrame() {
    if (!frameTimer_.running())
        frameTimer_.startOnce(0ms, {this, &Stage::runFrame});
}

// Stopping the timer drops requests made by the first layout, which this frame covers anyway, and
// lets those of the FRAME_LAID_OUT listeners through. The second layout takes in what these
// listeners changed, so damage is sought only after it.
void Stage::runFrame() {
    validateNow();
    // What one listener moves, another may have to follow: that asks for a further frame.
    frameTimer_.stop();
    dispatchEvent(FRAME_LAID_OUT);
    validateNow();
    widget_->refresh(renderer_->findDamage(*this));
    if (restless_)
        frameTimer_.startOnce(RESTLESS_FRAME_INTERVAL, {this, &Stage::runFrame});
}

// A listener that asks for a layout during the pass returns at once instead of starting a nested
// one; the guard lifts the bar on leaving. A restless layout is run again even if nothing is
// pending.
void Stage::validateNow() {
    if (layoutBarred_ || atRest())
        return;
    const QScopedValueRollback guard(layoutBarred_, true);
    // Keeps the former state, so the warning appears once when the unrest begins and not with
    // every frame.
    const bool wasRestless = std::exchange(restless_, !LayoutPass::run(*this));
    if (restless_ && !wasRestless)
        qWarning("The layout does not come to rest: a listener keeps changing sizes.");
}

bool Stage::atRest() const {
    return !restless_ && !layout_.measurePending && !layout_.layoutPending;
}

QRegion Stage::render() {
    return renderer_->render(*this);
}

const QImage& Stage::frame() const {
    return renderer_->frame();
}

PaintStatistics Stage::paintStatistics() const {
    return renderer_->statistics();
}

} // namespace fennick::display
