#pragma once

// The root of the element tree, and the whole window in device pixels. It runs layout and painting once per frame,
// routes the pointer and the keys, and holds the focus. Its elements lie under its pop-up layer.

#include "display/elements/Group.h"
#include "platform/core/Timer.h"

#include <QMarginsF>

class QImage;
class QRegion;
class QWidget;

namespace fennick::display {

class PointerRouter;
class Renderer;
class StageWidget;
class StyleDeclaration;

enum class Orientation { NOT_ROTATED, ROTATED_LEFT, UPSIDE_DOWN, ROTATED_RIGHT };

/// Whether an orientation is a quarter turn away from the natural one.
constexpr bool isQuarterTurn(Orientation orientation) {
    return orientation == Orientation::ROTATED_LEFT || orientation == Orientation::ROTATED_RIGHT;
}

struct OrientationEvent : Event {
    /// Before the stage turns; preventDefault() keeps its orientation.
    static const EventType<OrientationEvent> CHANGING;

    Orientation coming = Orientation::NOT_ROTATED;
};

inline constexpr EventType<OrientationEvent> OrientationEvent::CHANGING{"orientationChanging"};

class Stage : public Group {
public:
    /// In each frame, between layout and painting: for what lies over the stage and has to follow an element.
    static constexpr EventType<> FRAME_LAID_OUT{"frameLaidOut"};

    explicit Stage(QSize pixels);
    ~Stage() override;

    /// The stage that was made last, or null once it is gone.
    static Stage* current();

    /// A full-size absolute group over all elements. The pointer passes through where it holds nothing.
    [[nodiscard]] Group& popUpLayer() const { return *popUpLayer_; }

    void setBackgroundColor(Rgb color);

    // The window

    /// Made hidden. Native editors are its child widgets.
    [[nodiscard]] QWidget& widget() const;
    /// Stage pixels per unit of the widget's coordinates. Like the density, it is fixed for the run.
    [[nodiscard]] double pixelRatio() const { return pixelRatio_; }
    [[nodiscard]] QRect toWidget(const QRectF& stageRect) const;
    /// A change between portrait and landscape counts as a quarter turn.
    void resizeWindow(QSize pixels);
    [[nodiscard]] QSize screenSize() const;

    [[nodiscard]] Orientation orientation() const { return orientation_; }
    /// Turns the stage, unless a listener objects. A quarter turn exchanges width and height.
    void setOrientation(Orientation orientation);
    /// How the device is held; none if that cannot be told. A window is held the way it is shown.
    [[nodiscard]] std::optional<Orientation> deviceOrientation() const { return deviceOrientation_; }
    void setDeviceOrientation(std::optional<Orientation> orientation) { deviceOrientation_ = orientation; }

    /// The part of the stage that no cut-out covers.
    [[nodiscard]] QRectF safeArea() const { return box().marginsRemoved(cutOut_); }
    void setCutOut(const QMarginsF& cutOut) { cutOut_ = cutOut; }

    // Input

    /// The enabled element that a press at this point would go to; the stage itself at least.
    [[nodiscard]] Element* elementUnder(QPointF stagePoint);
    /// Ends the running press without a release or a click: those pressed get RELEASE_OUTSIDE.
    void cancelPress();
    /// Cancels the running press for all below an ancestor of the pressed element, such as a scroller that starts to
    /// drag. That ancestor gets the remaining moves and the release, and no click follows.
    void takeOverPress(Element& ancestor);

    [[nodiscard]] Element* focus() const { return focus_.lock().get(); }
    /// Null clears the focus, as does taking its element off the stage. A press never moves the focus by itself.
    void moveFocusTo(Element* element);

    // Frames

    /// Lays out all that is pending and sends the life-cycle events now, in place of the next frame. Does
    /// nothing from within a life-cycle event.
    void validateNow();
    /// False if the last layout did not come to rest, or the next one is pending.
    [[nodiscard]] bool atRest() const;

    /// Paints what has changed into frame() and returns where.
    QRegion render();
    [[nodiscard]] const QImage& frame() const;
    [[nodiscard]] PaintStatistics paintStatistics() const;

protected:
    void initialize() override;

private:
    friend class Element;
    friend class StageWidget;

    void requestFrame();
    void runFrame();
    void adoptWindowSize(QSize pixels);
    bool acceptOrientation(Orientation orientation);
    void restyle(Element& element, const StyleDeclaration& declaration, const StyleKeyBase& key);

    std::shared_ptr<Group> popUpLayer_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<PointerRouter> pointer_;
    std::unique_ptr<StageWidget> widget_;
    double pixelRatio_;
    std::weak_ptr<Element> focus_;
    Timer frameTimer_;
    QMarginsF cutOut_;
    Orientation orientation_ = Orientation::NOT_ROTATED;
    std::optional<Orientation> deviceOrientation_ = Orientation::NOT_ROTATED;
    /// Whether the stage is wider than high when it is not rotated.
    bool naturallyWide_;
    /// During a layout, and while a tree is only partly on the stage.
    bool layoutBarred_ = false;
    bool restless_ = false;
};

} // namespace fennick::display
