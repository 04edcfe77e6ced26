// A contact sheet of each card design: every picture of its front, and its back.

#include "display/elements/Image.h"
#include "foundation/appearance/BaseColors.h"
#include "gallery/Scene.h"
#include "table/media/CardSupplier.h"

namespace fennick::gallery {

namespace {

using table::CardSupplier;

// Fills the stage with a grid of one design's pictures, the back in the last cell. The supplier is
// a single shared instance, so the design must be set before loading starts, and the images are
// read only after the studio has settled. Both scenes run this same path and differ only in the
// design they name.
void showContactSheet(Studio& studio, const QString& design) {
    CardSupplier& supplier = CardSupplier::instance();
    supplier.frontDesign = supplier.backDesign = {design};
    supplier.startLoading();
    studio.settle();
    std::vector<display::Picture> pictures = supplier.frontDesign.images;
    pictures.push_back(supplier.backDesign.imageOf());

    display::Stage& stage = studio.stage();
    stage.setBackgroundColor(foundation::BaseColors::FENNICK_PRIMARY);
    const int count = static_cast<int>(pictures.size());
    const int columns = stage.width() > stage.height() ? 14 : 7;
    // Multiplying by the columns before dividing by the count avoids cutting the number of rows to
    // an integer first. With 56 pictures in 14 columns, a cell takes a quarter of the stage
    // height.
    const QSizeF cell(stage.width() / columns, stage.height() * columns / count);
    const double margin = cell.width() * 0.04;
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        const int column = i % columns;
        const auto card = stage.add<display::Image>(pictures[static_cast<std::size_t>(i)]);
        card->setPosition(column * cell.width() + margin, row * cell.height() + margin);
        card->setSize(cell.width() - 2 * margin, cell.height() - 2 * margin);
    }
}

const Scene classic("card-design-0", [](Studio& studio) { showContactSheet(studio, "0"); });
const Scene dunes("card-design-1", [](Studio& studio) { showContactSheet(studio, "1"); });

} // namespace

} // namespace fennick::gallery
