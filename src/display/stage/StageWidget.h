#pragma once

// The window of a stage. It shows the stage's frame and hands Qt's input over in stage pixels.

#include <QWidget>

class QSinglePointEvent;

namespace fennick::display {

class Stage;

class StageWidget : public QWidget {
public:
    explicit StageWidget(Stage& stage);

    /// Asks Qt to show this part of the stage anew.
    void refresh(const QRegion& stageRegion);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    /// Brings the layout up to date, so that input meets what the user is about to see.
    QPointF stagePointOf(const QSinglePointEvent& event);

    Stage& stage_;
};

} // namespace fennick::display
