/*
 * Lays out an HTML page once per width and paints it scaled inside a scroller. Loading parses the
 * page and records the full sizes of its pictures and fixed tables; each layout at a new width
 * shrinks them from those records, flows the text and sets the height that can be scrolled. The
 * document reckons in CSS pixels throughout, and dp(1) converts to and from the stage.
 */
#include "display/text/WebView.h"

#include "display/style/Fonts.h"
#include "foundation/appearance/Dimensions.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

namespace fennick::display {

namespace {

// In CSS pixels.
constexpr double FONT_SIZE = 16;
constexpr double PAGE_MARGIN = 8;

/// Reads nothing from files or the network.
class SealedDocument final : public QTextDocument {
    QVariant loadResource(int type, const QUrl& address) override {
        if (address.scheme() == u"data")
            return QTextDocument::loadResource(type, address);
        // A blank picture rather than none: for want of one, Qt would open the address as a file after all.
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
};

/// The width that the margins, borders and paddings around a block take.
double insetsAround(const QTextBlock& block) {
    // Walks from the innermost frame out to the root, whose margins are the page's own. A plain
    // paragraph therefore yields 8 + 8 = 16, and callers must not subtract PAGE_MARGIN again.
    const QTextCursor cursor(block);
    double insets = block.blockFormat().leftMargin() + block.blockFormat().rightMargin();
    for (QTextFrame* frame = cursor.currentFrame(); frame; frame = frame->parentFrame()) {
        const QTextFrameFormat format = frame->frameFormat();
        insets += format.leftMargin() + format.rightMargin() + 2 * (format.border() + format.padding());
        if (const auto* table = qobject_cast<const QTextTable*>(frame)) {
            const QTextTableCellFormat cell = table->cellAt(cursor).format().toTableCellFormat();
            insets += std::max(cell.leftPadding() + cell.rightPadding(), 2 * table->format().cellPadding());
            // A collapsed border takes up to a pixel more than its width.
            insets += table->format().borderCollapse() ? 1 : 0;
            // The table's border counts twice: once around the table, above, and once around the
            // cell. With border 1, spacing 2 and cell padding 1 a table takes 2 + 2 + 6 = 10.
            insets += cell.leftBorder() + cell.rightBorder() + 2 * (table->format().cellSpacing() + format.border());
        }
    }
    return insets;
}

} // namespace

class WebView::Page : public Element {
public:
    Page() {
        QFont font = fontFor(FontFamily::UI_REGULAR, FONT_SIZE);
        // The page is laid out in CSS pixels and painted larger, which hinted glyph widths would not survive.
        font.setHintingPreference(QFont::PreferNoHinting);
        document_.setDefaultFont(font);
        document_.setUseDesignMetrics(true);
        // Fitting rewrites formats at each new width; without this, every one of those changes
        // would be kept for undoing.
        document_.setUndoRedoEnabled(false);
        document_.setDocumentMargin(PAGE_MARGIN);
        setFullWidth();
    }

    [[nodiscard]] const QTextDocument& document() const { return document_; }

    void setHtml(const QString& html) {
        document_.setHtml(html);
        // The positions belong to the former page. The new ones are collected before any fitting,
        // while the formats still hold the widths that the HTML gave.
        pictures_.clear();
        for (QTextBlock block = document_.begin(); block.isValid(); block = block.next())
            collectPictures(block);
        collectTables();
        // Forces the next layout to run even if the width is the same as for the former page.
        flowedWidth_.reset();
        invalidateLayout();
    }

private:
    // The full size and the insets stay as collected, while the format is overwritten by each
    // fitting. So a picture that was shrunk grows again when the page widens.
    struct InlinePicture {
        int position;
        QTextImageFormat format;
        QSizeF fullSize;
        double insets;
    };

    // The document owns the table and deletes it with the next setHtml(), so the list must be
    // rebuilt after each load.
    struct FixedTable {
        QTextTable* table;
        double fullWidth;
    };

    void collectTables() {
        tables_.clear();
        // Looks at the direct children of the root only; a table within another keeps its width.
        for (QTextFrame* frame : document_.rootFrame()->childFrames()) {
            auto* table = qobject_cast<QTextTable*>(frame);
            if (table && table->format().width().type() == QTextLength::FixedLength)
                tables_.push_back({table, table->format().width().rawValue()});
        }
    }

    void fitTables(double pageWidth) {
        for (const auto& [table, fullWidth] : tables_) {
            QTextTableFormat format = table->format();
            // On a page 360 wide, a table of 600 without margins gets 360 - 16 = 344; at 800 it
            // has its 600 back.
            format.setWidth(
                std::min(fullWidth, pageWidth - 2 * PAGE_MARGIN - format.leftMargin() - format.rightMargin()));
            table->setFormat(format);
        }
    }

    void collectPictures(const QTextBlock& block) {
        for (auto each = block.begin(); !each.atEnd(); ++each) {
            const QTextImageFormat format = each.fragment().charFormat().toImageFormat();
            if (!format.isValid())
                continue;
            QSizeF size = pixelSizeOf(format.name());
            // A width in the HTML scales both sides, and a height there is not used: 200 by 100
            // with a width of 100 becomes 100 by 50.
            if (format.width() > 0 && !size.isEmpty())
                size *= format.width() / size.width();
            // Qt joins neighbours of the same format into one fragment, so equal pictures in a row
            // need an entry for each character. Those of unknown size are left out, which also
            // keeps fitPictures() from dividing by zero.
            for (int i = 0; i < each.fragment().length() && !size.isEmpty(); ++i)
                pictures_.push_back({each.fragment().position() + i, format, size, insetsAround(block)});
        }
    }

    QSizeF pixelSizeOf(const QString& address) {
        // The resource may be undecoded bytes or already a picture; if neither can be read, the
        // size is empty.
        const QVariant data = document_.resource(QTextDocument::ImageResource, address);
        return data.typeId() == QMetaType::QByteArray ? QImage::fromData(data.toByteArray()).size()
                                                      : data.value<QImage>().size();
    }

    void fitPictures(double pageWidth) {
        QTextCursor cursor(&document_);
        // Grouped, so that the document is not laid out anew after each picture.
        cursor.beginEditBlock();
        for (InlinePicture& picture : pictures_) {
            // A picture of 500 by 250 in a plain paragraph on a page of 360 becomes 344 by 172.
            // The lower bound keeps the width positive where the insets use up the page.
            const double width = std::min(picture.fullSize.width(), std::max(pageWidth - picture.insets, 1.0));
            picture.format.setWidth(std::floor(width));
            picture.format.setHeight(picture.fullSize.height() * width / picture.fullSize.width());
            cursor.setPosition(picture.position);
            // A picture is a single character in the document. Only its format changes, so the
            // positions collected stay right.
            cursor.setPosition(picture.position + 1, QTextCursor::KeepAnchor);
            cursor.setCharFormat(picture.format);
        }
        cursor.endEditBlock();
    }

    void layOut() override {
        // An empty flowedWidth_ differs from any width. If setHeight() below causes another pass,
        // it ends here.
        if (std::exchange(flowedWidth_, width()) == width())
            return;
        fitTables(width() / dp(1));
        fitPictures(width() / dp(1));
        // Has to follow the fitting, because the height read next depends on the sizes of tables
        // and pictures.
        document_.setTextWidth(width() / dp(1));
        setHeight(std::ceil(dp(document_.size().height())));
        invalidatePaint();
    }

    [[nodiscard]] QRectF paintBounds() const override { return box(); }

    void paint(QPainter& painter) override {
        painter.save();
        painter.scale(dp(1), dp(1));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QAbstractTextDocumentLayout::PaintContext context;
        // Text without a colour of its own would take the application's, which may be light, on a
        // page that is always white.
        context.palette.setColor(QPalette::Text, Qt::black);
        if (painter.hasClipping())
            context.clip = painter.clipBoundingRect();
        document_.documentLayout()->draw(&painter, context);
        painter.restore();
    }

    SealedDocument document_;
    std::vector<InlinePicture> pictures_;
    std::vector<FixedTable> tables_;
    std::optional<double> flowedWidth_;
};

WebView::WebView() : Scroller(make<Group>()), page_(viewport().add<Page>()) {}

void WebView::loadString(const QString& html) {
    page_->setHtml(html);
    setVerticalScrollPosition(0);
}

const QTextDocument& WebView::document() const {
    return page_->document();
}

void WebView::paint(QPainter& painter) {
    painter.fillRect(box(), Qt::white);
}

} // namespace fennick::display
