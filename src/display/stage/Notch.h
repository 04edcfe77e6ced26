#pragma once

// The display cut-out: how deep it is, on which edge of the stage it lies now, and the insets that keep content clear
// of it. At most one inset is above 0.

#include <QMarginsF>
#include <QRectF>

namespace fennick::display {

class Stage;

class Notch {
public:
    /// Measures the cut-out, once, after the AspectRatio instance has been made.
    static void determine(const Stage& stage);
    static void determine(QSizeF stageSize, QSizeF safeArea);

    static bool exists();
    /// In device pixels.
    static int size();
    static void setSize(int size);
    static bool alignedOnTheLongSide();
    static void setAlignedOnTheLongSide(bool aligned);

    static bool onTheTop();
    static bool onTheBottom();
    static bool onTheLeft();
    static bool onTheRight();

    static double offsetTop() { return onTheTop() ? size() : 0; }
    static double offsetBottom() { return onTheBottom() ? size() : 0; }
    static double offsetLeft() { return onTheLeft() ? size() : 0; }
    static double offsetRight() { return onTheRight() ? size() : 0; }
    static QMarginsF insets() { return {offsetLeft(), offsetTop(), offsetRight(), offsetBottom()}; }
};

} // namespace fennick::display
