#pragma once

// Shows an HTML page, as far as QTextDocument understands it, on white and in a scroller. A CSS pixel is one dp.
// Pictures come from data: addresses only. They and the tables of a fixed width shrink to the width that is left for
// them. Give the view a size.

#include "display/controls/Scroller.h"

class QTextDocument;

namespace fennick::display {

class WebView : public Scroller {
public:
    WebView();

    /// Shows the page from its top.
    void loadString(const QString& html);
    [[nodiscard]] const QTextDocument& document() const;

protected:
    void paint(QPainter& painter) override;
    [[nodiscard]] QRectF paintBounds() const override { return box(); }

private:
    class Page;

    std::shared_ptr<Page> page_;
};

} // namespace fennick::display
