/*
 * Turns a family name from a style into a QFont by looking it up in a fixed table of faces. The
 * first request also registers the fonts embedded in the resources, so it has to come after the
 * application object exists.
 */
#include "display/style/Fonts.h"

#include <QDir>
#include <QFontDatabase>

#include <algorithm>
#include <array>

namespace fennick::display {

namespace {

struct Face {
    const char* appFamily;
    const char* family;
    QFont::Weight weight;
    bool italic = false;
};

/// Has the arrows, the suits and the other signs that the text faces lack.
constexpr auto FALLBACK_FAMILY = "DejaVu Sans";

// The first entry doubles as the face for unknown families, so it must stay the regular one. The
// size has to match the number of entries: a larger one would add faces with null names.
constexpr std::array<Face, 15> FACES{{
    {FontFamily::UI_REGULAR, "Roboto", QFont::Normal},
    {FontFamily::UI_MEDIUM, "Roboto", QFont::Medium},
    {FontFamily::UI_BOLD, "Roboto", QFont::Bold},
    {FontFamily::UI_LIGHT, "Roboto", QFont::Light},
    {FontFamily::UI_BLACK, "Roboto", QFont::Black},
    {FontFamily::UI_BLACK_ITALIC, "Roboto", QFont::Black, true},
    {FontFamily::UI_CONDENSED_BOLD, "Roboto Condensed", QFont::Bold},
    {FontFamily::UI_CONDENSED_LIGHT, "Roboto Condensed", QFont::Light},
    {FontFamily::CARD_RANK_SERIF, "DejaVu Serif Condensed", QFont::Bold},
    {FontFamily::CARD_GLYPHS, FALLBACK_FAMILY, QFont::Normal},
    {FontFamily::FIELD_REGULAR, "Roboto", QFont::Normal},
    {FontFamily::FIELD_MEDIUM, "Roboto", QFont::Medium},
    {FontFamily::FIELD_BOLD, "Roboto", QFont::Bold},
    {FontFamily::FIELD_LIGHT, "Roboto", QFont::Light},
    {FontFamily::PICTOGRAMS, "Material Icons", QFont::Normal},
}};

// The result carries no news of failure; it exists so that a static variable in fontFor() can run
// this once.
bool registerEmbeddedFonts() {
    for (const QFileInfo& file : QDir(":/fonts").entryInfoList(QDir::Files))
        QFontDatabase::addApplicationFont(file.filePath());
    return true;
}

} // namespace

QFont fontFor(const QString& family, double pixelSize) {
    [[maybe_unused]] static const bool registered = registerEmbeddedFonts();

    const auto found =
        std::ranges::find_if(FACES, [&](const Face& face) { return family == QLatin1String(face.appFamily); });
    const Face& face = found == FACES.end() ? FACES.front() : *found;

    // The point size of -1 leaves the size open for setPixelSize(). Qt takes a sign from the
    // second family where the first lacks it.
    QFont font(QStringList{face.family, FALLBACK_FAMILY}, -1, face.weight, face.italic);
    // Qt rejects pixel sizes below 1: 13.6 becomes 14, while 0.3 would round to 0 and is raised to
    // 1.
    font.setPixelSize(std::max(1, qRound(pixelSize)));
    // Unhinted text keeps its proportions at every density and scale; grey edges suit every background and layer.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

} // namespace fennick::display
