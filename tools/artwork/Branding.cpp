/*
 * Paints the covers and icons of all products, plain and premium, and the two splash pictures.
 * Covers and icons are built from the same parts: a coloured tile that also clips what follows,
 * cards, the mascot or a fan of cards, and last the frame and the premium mark. Later painting
 * covers earlier painting, so the order of the calls decides what lies in front. Places are fixed
 * numbers within COVER and ICON, so changing those sizes means moving everything.
 */
#include "Cards.h"
#include "Pictures.h"

#include <array>

namespace fennick::artwork {
namespace {

constexpr QRectF COVER(0, 0, 1024, 1024);
constexpr QRectF ICON(0, 0, 512, 512);
constexpr QColor SPLASH_GROUND(0x12, 0x12, 0x12);

// The colours have no alpha byte; a QColor made from a QRgb ignores it and is opaque. The name is
// lettered on the cover and, in lower case, also forms the file names, so it must be unique.
struct Product {
    const char* name;
    QRgb primary;
    QRgb dark;
    QRgb light;
    /// The ace that a sibling product shows in place of the mascot.
    std::optional<Suit> emblem;
};

// Stands outside the array because the splash pictures use it directly.
constexpr Product FENNICK{"Fennick", 0x146600, 0x105100, 0x20A000, std::nullopt};
constexpr std::array PRODUCTS{FENNICK, Product{"Quillo", 0x629CDB, 0x2E6096, 0x8BB8E5, Suit::DIAMONDS},
                              Product{"Corvell", 0x629CDB, 0x3D76AF, 0x7FBDFF, Suit::SPADES},
                              Product{"Dunmere", 0x4A74B5, 0x67A41E, 0x67A2FF, Suit::CLUBS}};

/// Fills a rounded tile with the product's colours, and cuts everything painted afterwards to it.
void paintTile(QPainter& painter, const QPainterPath& tile, QPointF sun, const Product& product) {
    constexpr int RINGS = 5;
    const double side = tile.boundingRect().width();
    // The clip stays on the painter after the return; the callers count on it to trim cards, dunes
    // and strokes at the rounded corners.
    painter.setClipPath(tile);
    painter.fillPath(tile, QColor(product.primary));
    // The radius shrinks from 0.68 to 0.36 of the side while the colour goes from a fifth to the
    // whole of the light tone. The larger circles must come first, or they would hide the smaller,
    // brighter ones.
    for (int ring = 1; ring <= RINGS; ++ring) {
        painter.fillPath(circle(sun, side * (0.76 - 0.08 * ring)),
                         mix(product.primary, product.light, double(ring) / RINGS));
    }
    painter.fillPath(rays(sun, side, 18), QColor(255, 255, 255, 14));
}

void paintPremiumMark(QPainter& painter, const QPainterPath& tile, QPointF seal) {
    const double side = tile.boundingRect().width();
    // A stroke is centred on its path and the tile's clip removes the outer half, so of 0.05 of
    // the side only 0.025 shows: about 26 on a cover.
    painter.strokePath(tile, QPen(GOLD, side * 0.05));
    fillOutlined(painter, star(seal, side * 0.105, 16, 0.86), GOLD, mix(GOLD, INK, 0.6), side * 0.006);
    painter.fillPath(star(seal, side * 0.066), PAPER);
}

void paintTitle(QPainter& painter, const Product& product, const QRectF& box) {
    const QPainterPath title = lettering(product.name, Typeface::SERIF, box);
    const QColor edge = mix(product.dark, Qt::black, 0.55);
    const double width = box.height() * 0.08;
    // The same letters in the edge colour, moved down a little, give the title its depth; they
    // have to lie beneath the cream ones.
    fillOutlined(painter, title.translated(0, width * 0.8), edge, edge, width);
    fillOutlined(painter, title, CREAM, edge, width);
    const Placement lowerHalf(painter);
    // Intersecting keeps the tile's clip in force as well. Only the lower part of the letters,
    // below a curved line, is filled again in the warmer tone.
    painter.setClipPath(dune(box.adjusted(0, 0, 0, 8), box.center().y() + 2 * width, box.center().y() + width),
                        Qt::IntersectClip);
    painter.fillPath(title, mix(CREAM, GOLD, 0.7));
}

/// Spreads cards about a pivot below them.
void paintFan(QPainter& painter, QPointF pivot, double reach, double width, double step, const QList<Face>& faces) {
    for (qsizetype i = 0; i < faces.size(); ++i) {
        // The angles are symmetric about the upright: four cards with a step of 14 stand at -21,
        // -7, 7 and 21 degrees. The division is done in double because the middle of an even
        // number of cards lies between two of them. Each card turns about the pivot on its own,
        // and the next one covers it.
        const Placement turned(painter, pivot, 1, step * (double(i) - double(faces.size() - 1) / 2));
        placeCard(painter, {0, -reach}, width, 0, faceOf(CLASSIC, faces[i]));
    }
}

void paintCover(QPainter& painter, const Product& product, bool premium) {
    const QPainterPath tile = roundedRect(COVER, 56);
    paintTile(painter, tile, {512, 470}, product);
    for (const QPointF place : {QPointF(96, 120), QPointF(170, 196), QPointF(928, 120), QPointF(854, 196)})
        paintSparkle(painter, place, place.y() < 150 ? 34 : 20, CREAM);
    painter.fillPath(dune(COVER, 690, 740), mix(product.dark, product.light, 0.25));

    // A product with an emblem shows a fan with its own ace on top. Otherwise the cards flank the
    // mascot, and on each side the outer card comes first so that the inner one overlaps it.
    if (product.emblem) {
        const Suit suit = *product.emblem;
        paintFan(painter, {512, 1000}, 590, 330, 14,
                 {{Suit::HEARTS, JACK}, {suit, QUEEN}, {Suit::HEARTS, KING}, {suit, ACE}});
    } else {
        placeCard(painter, {176, 630}, 200, -22, CLASSIC.back);
        placeCard(painter, {292, 574}, 200, -10, faceOf(CLASSIC, {Suit::HEARTS, 7}));
        placeCard(painter, {848, 630}, 200, 22, faceOf(CLASSIC, {Suit::SPADES, KING}));
        placeCard(painter, {726, 590}, 200, 10, faceOf(CLASSIC, {Suit::HEARTS, QUEEN}));
    }
    // This nearer dune comes after the cards and covers their lower ends, while the mascot is
    // painted later still and stands before it.
    painter.fillPath(dune(COVER, 752, 712), mix(product.dark, Qt::black, 0.22));
    if (!product.emblem)
        paintFennec(painter, {512, 350}, 1.54, Costume::JESTER);

    paintTitle(painter, product, {96, 818, 832, 140});
    // The clip leaves the inner 10 of this frame; on a premium cover the wider gold frame then
    // hides it.
    painter.strokePath(tile, QPen(CREAM, 20));
    if (premium)
        paintPremiumMark(painter, tile, {872, 152});
}

void paintIcon(QPainter& painter, const Product& product, bool premium) {
    const QPainterPath tile = roundedRect(ICON, 104);
    paintTile(painter, tile, ICON.center(), product);
    if (product.emblem) {
        paintFan(painter, {256, 640}, 384, 232, 16, {{Suit::HEARTS, KING}, {*product.emblem, ACE}});
    } else {
        placeCard(painter, {256, 286}, 268, -12, CLASSIC.back);
        // The front card gets a painter that does nothing and so has no face of its own; the
        // mascot's head is painted over it.
        placeCard(painter, {256, 286}, 268, 6, [](QPainter&) {});
        paintFennecHead(painter, {256, 272}, 1.16, Costume::JESTER);
    }
    if (premium)
        paintPremiumMark(painter, tile, {416, 416});
}

void makeSplash(const QString& orientation, QSize size) {
    const auto paint = [size](QPainter& painter) {
        painter.fillRect(QRect({}, size), SPLASH_GROUND);
        // The origin lies 60 above the centre because the name hangs below the circle: the group
        // reaches from -190 to 304, so its middle is at 57 and lands almost in the centre of the
        // picture.
        painter.translate(size.width() / 2.0, size.height() / 2.0 - 60);
        painter.fillPath(circle({}, 190), QColor(FENNICK.primary));
        painter.fillPath(circle({}, 160), mix(FENNICK.primary, FENNICK.light, 0.5));
        paintFennecHead(painter, {0, 12}, 0.95, Costume::JESTER);
        painter.fillPath(lettering(FENNICK.name, Typeface::SERIF, {-240, 232, 480, 72}), CREAM);
    };
    savePicture(paintPicture(size, paint), "splash/splash_dark_mode_" + orientation);
}

} // namespace

void makeBranding() {
    for (const Product& product : PRODUCTS) {
        for (const bool premium : {false, true}) {
            // Every product is saved twice, and the suffix keeps the premium picture from
            // overwriting the plain one.
            const QString name = QString(product.name).toLower() + (premium ? "_pe" : "");
            savePicture(paintPicture(COVER.size().toSize(), [&](QPainter& p) { paintCover(p, product, premium); }),
                        "covers/" + name);
            savePicture(paintPicture(ICON.size().toSize(), [&](QPainter& p) { paintIcon(p, product, premium); }),
                        "icons/" + name);
        }
    }
    makeSplash("landscape", {1280, 800});
    makeSplash("portrait", {800, 1280});
}

} // namespace fennick::artwork
