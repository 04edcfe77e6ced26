#pragma once

// Opens a stage with the app's style sheet and colours, and works it as a user would: by Qt's own mouse and key events,
// on a manual clock. Every action settles before it returns. Points are stage pixels.

#include "display/stage/Stage.h"
#include "platform/core/ManualClock.h"

#include <QEvent>
#include <QImage>

namespace fennick::tools {

struct Screen {
    QSize pixels;
    double density = 160;
};

inline constexpr Screen PHONE_PORTRAIT{{1080, 2340}, 480};
inline constexpr Screen PHONE_LANDSCAPE{{2340, 1080}, 480};
inline constexpr Screen DESKTOP{{1280, 800}, 160};

class StageDriver {
public:
    StageDriver(platform::ManualClock& clock, const Screen& screen);

    // The stage

    /// Replaces the stage by a new, empty one, with its own AspectRatio instance. This is how to change the density.
    void openStage(const Screen& screen);
    [[nodiscard]] display::Stage& stage() const { return *stage_; }

    /// Makes an element, adds it to the stage and settles.
    template <class T, class... Args>
    std::shared_ptr<T> show(Args&&... args) {
        auto element = stage().add<T>(std::forward<Args>(args)...);
        settle();
        return element;
    }

    void resize(int width, int height);
    /// Exchanges width and height.
    void rotate();
    /// Gives the device a display cut-out that lies on this edge now. It moves on when the stage turns.
    void setNotch(Qt::Edge edge, int size);

    // Time

    /// Runs the layout, its events and all that is due, without letting time pass.
    void settle();
    void wait(Milliseconds duration);
    /// Lets time pass, from task to task, until the condition holds. Returns whether it did within the limit.
    bool waitUntil(const std::function<bool()>& condition, Milliseconds limit = 60s);

    // The pointer

    void press(QPointF point);
    void moveTo(QPointF point);
    void release(QPointF point);
    void tap(QPointF point);
    /// Taps the middle of an element, whatever lies over it.
    void tap(const display::Element& element) { tap(centerOf(element)); }
    /// Returns false if there is no element, or none shows the text.
    bool tap(const display::ElementPtr& element);
    bool tapText(const QString& text) { return tap(findText(text)); }
    /// Brings an element into view if it lies in a scroller.
    void scrollTo(const display::Element& element);
    /// Returns false if there is no element.
    bool scrollAndTap(const display::ElementPtr& element);
    /// Presses, moves in a few steps and releases.
    void drag(QPointF from, QPointF to);
    /// Positive steps scroll towards the top.
    void wheel(QPointF point, int steps);

    [[nodiscard]] static QPointF centerOf(const display::Element& element) { return element.stageBounds().center(); }

    // The keyboard. Keys go to the editor that has the focus, if there is one.

    void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void pressBack() { pressKey(Qt::Key_Escape); }
    void type(const QString& text);
    void paste(const QString& text);

    // Finding visible elements, in painting order, on the whole stage or within one element

    [[nodiscard]] std::vector<display::ElementPtr> visibleElements(display::Element* within = nullptr) const;

    template <class T>
    [[nodiscard]] std::vector<std::shared_ptr<T>> findAll(display::Element* within = nullptr) const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& element : visibleElements(within)) {
            if (auto match = std::dynamic_pointer_cast<T>(element))
                found.push_back(std::move(match));
        }
        return found;
    }
    /// The first one, or null.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> find(display::Element* within = nullptr) const {
        const auto found = findAll<T>(within);
        return found.empty() ? nullptr : found.front();
    }
    /// The frontmost element that shows exactly this text, or null.
    [[nodiscard]] display::ElementPtr findText(const QString& text, display::Element* within = nullptr) const;
    [[nodiscard]] display::ElementPtr findId(const QString& id, display::Element* within = nullptr) const;
    [[nodiscard]] bool showsText(const QString& text) const { return findText(text) != nullptr; }
    [[nodiscard]] QStringList texts(display::Element* within = nullptr) const;

    // Pixels

    /// The whole window, with a native editor if one is open.
    QImage grab();
    Rgb pixel(QPointF point);

private:
    void sendMouse(QEvent::Type type, QPointF point);
    void sendKey(int key, Qt::KeyboardModifiers modifiers, const QString& text);

    platform::ManualClock& clock_;
    std::shared_ptr<display::Stage> stage_;
};

} // namespace fennick::tools
