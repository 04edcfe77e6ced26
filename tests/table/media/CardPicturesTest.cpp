/*
 * Checks how card pictures are found, loaded, cached and replaced when a design cannot be used.
 * Most tests write tiny pictures into a temporary folder and recognise them by their size. Loading
 * starts with a call but does its work on the event loop, so nothing is there until the clock is
 * advanced, even by 0 ms. The last test loads the real designs instead and looks at their pixels.
 */
#include "foundation/SystemLogging.h"
#include "platform/Files.h"
#include "support/Fixture.h"
#include "table/media/CardSupplier.h"

#include <QDir>
#include <gmock/gmock.h>

namespace fennick::table {
namespace {

using display::Picture;
using foundation::SystemLogging;

/// Installs small designs whose pictures tell where they came from: the width is the number, the height the design.
class CardPicturesTest : public test::Fixture {
protected:
    CardPicturesTest() {
        // Design 2 is installed although the supplier offers just 0 and 1, so a test can tell a
        // design that is not offered from one whose files are missing.
        for (const int design : {0, 1, 2}) {
            for (int number = 0; number < CardDesign::NUM_FRONT_IMAGES; ++number)
                install(QString("front/%1/%2.png").arg(design).arg(number), number, design);
            install(QString("back/%1.png").arg(design), 0, design);
        }
    }

    void install(const QString& name, int number, int design) const {
        QImage image(sizeOf(number, design).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // Saving an image does not create folders, so the path has to exist first.
        QDir().mkpath(QFileInfo(folder + name).path());
        image.save(folder + name);
    }

    // One is added to both lengths because number 0 and design 0 would otherwise give an empty
    // picture. Picture 12 of design 1 is 13 x 2.
    static QSizeF sizeOf(int number, int design) { return QSize(number + 1, design + 1); }

    void load(const QString& front, const QString& back) {
        // Assigning a design that has just a name also drops the pictures of the previous load.
        supplier.frontDesign = {front};
        supplier.backDesign = {back};
        supplier.startLoading(folder);
        clock.advance(0ms);
    }

    // Initialised before the constructor body runs, which already installs pictures there. The
    // slash at the end is needed because names are simply appended.
    QString folder = storage.filePath("img/");
    CardSupplier& supplier = CardSupplier::instance();
};

TEST_F(CardPicturesTest, LoadsTheSelectedDesignsInNumericOrderOnLaterTurnsOfTheEventLoop) {
    QString events;
    supplier.addEventListener(CardSupplier::LOADING_IMAGE_COMPLETE, owner, [&] { events += '.'; });
    supplier.addEventListener(CardSupplier::LOADING_ALL_IMAGES_COMPLETE, owner, [&] { events += '!'; });
    supplier.frontDesign = {"1"};
    supplier.startLoading(folder);
    // The second call must not load anything twice, so the events below are still one per front
    // picture and a single one for the end.
    supplier.startLoading(folder);
    EXPECT_EQ(events, "");
    EXPECT_FALSE(supplier.loadingComplete());

    clock.advance(0ms);
    EXPECT_EQ(events, QString(55, '.') + '!');
    EXPECT_TRUE(supplier.loadingComplete());
    for (int number = 0; number < 55; ++number)
        EXPECT_EQ(supplier.frontDesign.imageOf(number).size(), sizeOf(number, 1));
    EXPECT_EQ(supplier.backDesign.imageOf().size(), sizeOf(0, 0));
    EXPECT_FALSE(supplier.frontDesign.imageOf(55));
    EXPECT_FALSE(supplier.frontDesign.imageOf(-1));
}

TEST_F(CardPicturesTest, AnUnusableDesignNameFallsBackToTheDefault) {
    // Several of these would lead to existing files if they were put into a path, such as 2 or
    // ../front/1, and 01 equals 1 as a number. A name has to match an offered design exactly.
    for (const char* name : {"", "2", "-1", "01", "x", ".", "1/", "../front/1", "../back/1"}) {
        SCOPED_TRACE(name);
        load(name, name);
        EXPECT_EQ(supplier.frontDesign.name, "0");
        EXPECT_EQ(supplier.backDesign.name, "0");
        EXPECT_EQ(supplier.frontDesign.imageOf(3).size(), sizeOf(3, 0));
        EXPECT_EQ(supplier.backDesign.imageOf().size(), sizeOf(0, 0));
    }

    // Front and back fall back separately: without its folder the front returns to 0 while the
    // back keeps design 1.
    QDir(folder + "front/1").removeRecursively();
    load("1", "1");
    EXPECT_EQ(supplier.frontDesign.name, "0");
    EXPECT_EQ(supplier.backDesign.name, "1");
}

TEST_F(CardPicturesTest, UnreadablePicturesAreLoggedAndLeaveTheOthersInPlace) {
    SystemLogging::setEnabled(true);
    QFile::remove(folder + "front/0/3.png");
    platform::writeFile(folder + "front/0/7.png", "not a picture");
    // The closing chunk of a PNG file takes 12 bytes, so cutting off 24 also removes the end of
    // the pixel data while the header stays readable.
    QFile::resize(folder + "front/0/9.png", QFileInfo(folder + "front/0/9.png").size() - 24);
    QFile::remove(folder + "back/0.png");
    load("0", "0");

    EXPECT_TRUE(supplier.loadingComplete());
    EXPECT_FALSE(supplier.frontDesign.imageOf(3));
    EXPECT_FALSE(supplier.frontDesign.imageOf(7));
    // The damaged picture draws as transparent rather than showing half a card.
    EXPECT_EQ(supplier.frontDesign.imageOf(9).rendered({4, 4}).pixel(2, 2), qRgba(0, 0, 0, 0));
    for (const int number : {3, 7, 9}) {
        // The neighbours keep their numbers, so a failed picture leaves a gap and does not shift
        // the ones after it.
        EXPECT_EQ(supplier.frontDesign.imageOf(number + 1).size(), sizeOf(number + 1, 0));
        EXPECT_TRUE(SystemLogging::showEntries().contains(QString("front/0/%1.png").arg(number)));
    }
    EXPECT_FALSE(supplier.backDesign.imageOf());
}

TEST_F(CardPicturesTest, PreviewsShowTheKingsOfEachDesignWithoutDisturbingTheSupplier) {
    load("0", "0");
    FrontLoader& loader = *supplier.frontLoader();
    loader.startLoadingPreviews();
    EXPECT_TRUE(loader.createDesignPreviewSet("1").empty());
    clock.advance(0ms);

    const auto previews = loader.createDesignPreviewSet("1");
    ASSERT_EQ(previews.size(), 2U);
    for (const int design : {0, 1}) {
        const CardDesignPreview& preview = previews.at(static_cast<std::size_t>(design));
        const auto shows = [design](int number) { return testing::Property(&Picture::size, sizeOf(number, design)); };
        EXPECT_EQ(preview.designName, QString::number(design));
        EXPECT_EQ(preview.selected, design == 1);
        // Numbers run through suits of 13, so the kings are at 12, 25, 38 and 51.
        EXPECT_THAT(preview.images, testing::ElementsAre(shows(12), shows(25), shows(38), shows(51)));
    }
    // The previews come from the supplier's own front loader, yet its loaded design must still be
    // complete.
    EXPECT_EQ(supplier.frontDesign.images.size(), 55U);
}

TEST_F(CardPicturesTest, FlushingOneBackEmptiesTheLoaderWhetherOrNotItWasLoaded) {
    const auto loader = make<BackLoader>(folder + "back/");
    for (const QString name : {"1", "2"}) {
        loader->startLoadingAll();
        clock.advance(0ms);
        EXPECT_EQ(loader->createDesignPreviewSet("0").size(), 2U);
        const Picture back = loader->flushFromCache(name);
        // Back 1 was loaded and is handed over with its size of 1 x 2. Back 2 is not among the
        // loaded ones and gives an empty picture, but the cache is emptied in both cases, so the
        // next round has to load again.
        EXPECT_TRUE(name == "1" ? back.size() == sizeOf(0, 1) : !back);
        EXPECT_TRUE(loader->flushAllFromCache().empty());
    }
}

TEST_F(CardPicturesTest, ALoadOfNothingCompletesAndAnAbandonedOneDoesNot) {
    const auto loader = make<BackLoader>(folder + "missing/");
    int completions = 0;
    loader->addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, owner, [&] { ++completions; });
    loader->startLoadingAll();
    clock.advance(0ms);
    EXPECT_EQ(completions, 1);

    loader->startLoadingDesign("0");
    loader->clearCache();
    // The load would have ended in a second completion like the empty one above, but clearing the
    // cache first must cancel it.
    clock.advance(0ms);
    EXPECT_EQ(completions, 1);
}

// The right and bottom of a QRect are its last pixels, hence the inclusive loops: {0, 0, 7, 7}
// covers 0 to 6 on both axes. The area must lie within the image, and an empty one counts as
// fulfilled.
bool everyPixel(const QImage& image, const QRect& area, const std::function<bool(QRgb)>& holds) {
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!holds(image.pixel(x, y)))
                return false;
        }
    }
    return true;
}

using ShippedCardsTest = test::Fixture;

TEST_F(ShippedCardsTest, BothDesignsHaveTheShapeThatTheTableReliesOn) {
    constexpr QSize SIZE(CardSupplier::WIDTH_OF_CARD, CardSupplier::HEIGHT_OF_CARD);
    const auto clear = [](QRgb pixel) { return qAlpha(pixel) == 0; };
    const auto opaque = [](QRgb pixel) { return qAlpha(pixel) == 255; };
    CardSupplier& supplier = CardSupplier::instance();
    for (const QString design : {"0", "1"}) {
        supplier.frontDesign = supplier.backDesign = {design};
        supplier.startLoading();
        clock.advance(0ms);
        // An unusable design falls back to 0, so without this check design 0 could be examined
        // twice unnoticed.
        ASSERT_EQ(supplier.frontDesign.name + supplier.backDesign.name, design + design);

        std::vector<Picture> cards = supplier.frontDesign.images;
        // The forbidden mark is mostly transparent and would fail the checks below, so the back
        // takes its slot in this copy and is checked like a front.
        cards.at(CardDesign::JOKER_FORBIDDEN) = supplier.backDesign.imageOf();
        for (std::size_t number = 0; number < cards.size(); ++number) {
            SCOPED_TRACE(design.toStdString() + "/" + std::to_string(number));
            ASSERT_EQ(cards[number].size(), SIZE);
            const QImage card = cards[number].rendered(SIZE);
            EXPECT_TRUE(everyPixel(card, {0, 0, 7, 7}, clear));
            EXPECT_TRUE(everyPixel(card, {0, 200, 280, 1}, opaque) && everyPixel(card, {140, 0, 1, 400}, opaque));
        }

        const QImage ground = supplier.frontDesign.imageOf(CardDesign::JOKER_REPLACEMENT).rendered(SIZE);
        const QRgb blank = ground.pixel(140, 200);
        EXPECT_GT(qGray(blank), 220);
        // The area from 15 to 264 across and 110 to 314 down has to be of one light colour, so
        // that a rank can be drawn on it.
        EXPECT_TRUE(everyPixel(ground, {15, 110, 250, 205}, [blank](QRgb pixel) { return pixel == blank; }));

        const QImage mark = supplier.frontDesign.imageOf(CardDesign::JOKER_FORBIDDEN).rendered(SIZE);
        // With 116 clear rows at the top and from 284 to the bottom edge at 400, the mark is
        // confined to the 168 rows between. The last check makes sure that there is a mark at all.
        EXPECT_TRUE(everyPixel(mark, {0, 0, 280, 116}, clear) && everyPixel(mark, {0, 284, 280, 116}, clear));
        EXPECT_FALSE(everyPixel(mark, mark.rect(), clear));
    }
}

} // namespace
} // namespace fennick::table
