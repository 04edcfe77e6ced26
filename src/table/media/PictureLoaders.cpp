/*
 * Reads a list of PNG files, one per timer turn, into a vector that runs parallel to the list of
 * names. The front and back loaders just build that list, and the base class does the reading and
 * tells listeners of progress. The number of pictures held is also the position of the next file,
 * so names and pictures must be emptied together.
 */
#include "table/media/PictureLoaders.h"

#include "foundation/SystemLogging.h"
#include "platform/Files.h"

#include <QFileInfo>

namespace fennick::table {

using display::Picture;

namespace {

constexpr const char* EXTENSION = ".png";
// The last rank of each suit, 13 positions apart: 0 * 13 + 12 = 12, and 3 * 13 + 12 = 51.
constexpr std::array KINGS_CARD_PREVIEW{12, 25, 38, 51};

QString frontPictureName(const QString& design, int number) {
    return design + '/' + QString::number(number);
}

Picture readPicture(const QString& path) {
    Picture picture = Picture::fromFile(path);
    if (!picture)
        foundation::SystemLogging::addEntry("Cannot read the picture " + path, "Card images");
    return picture;
}

} // namespace

BitmapLoader::BitmapLoader(const QString& folder, QString designSuffix, int imagesPerPreview)
    : folder_(folder), designSuffix_(std::move(designSuffix)), imagesPerPreview_(imagesPerPreview) {}

QStringList BitmapLoader::designNames() const {
    QStringList names;
    for (int number = 0; number < MAX_DESIGNS; ++number) {
        const QString name = QString::number(number);
        // A missing number is skipped and does not end the search, so with just "1" installed the
        // list is "1".
        if (QFileInfo::exists(platform::installPath(folder_ + name + designSuffix_)))
            names << name;
    }
    return names;
}

std::vector<CardDesignPreview> BitmapLoader::createDesignPreviewSet(const QString& selectedName) const {
    const QStringList designs = designNames();
    // The count alone tells whether previews are loaded: two front designs need 2 * 4 = 8
    // pictures, so the 55 of one whole design give none.
    if (std::ssize(images_) != designs.size() * imagesPerPreview_)
        return {};

    std::vector<CardDesignPreview> previews;
    auto first = images_.begin();
    for (const QString& name : designs) {
        previews.push_back({name, {first, first + imagesPerPreview_}, name == selectedName});
        first += imagesPerPreview_;
    }
    return previews;
}

std::vector<Picture> BitmapLoader::flushAllFromCache() {
    auto images = std::move(images_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly, along with the
    // names and any pending turn.
    clearCache();
    return images;
}

Picture BitmapLoader::flushFromCache(const QString& name) {
    // Must be found before the flush clears the names. An unknown name gives -1, for which
    // imageOf() returns no picture.
    const auto position = static_cast<int>(names_.indexOf(name));
    return CardDesign{name, flushAllFromCache()}.imageOf(position);
}

void BitmapLoader::clearCache() {
    nextTurn_.stop();
    names_.clear();
    images_.clear();
}

QString BitmapLoader::installedOr(const QString& name, const QString& fallback) const {
    return designNames().contains(name) ? name : fallback;
}

void BitmapLoader::startLoading(QStringList names) {
    clearCache();
    names_ = std::move(names);
    // Even the first file waits for a turn, so no event is sent from within this call.
    nextTurn_.startOnce(0ms, {this, &BitmapLoader::loadNext});
}

void BitmapLoader::loadNext() {
    if (!names_.isEmpty())
        images_.push_back(readPicture(platform::installPath(folder_ + names_[std::ssize(images_)] + EXTENSION)));

    if (std::ssize(images_) < names_.size()) {
        // Scheduled before the event goes out, so that a listener that clears the loader also
        // cancels this turn.
        nextTurn_.startOnce(0ms, {this, &BitmapLoader::loadNext});
        dispatchEvent(LOADING_IMAGE_COMPLETE);
    } else {
        dispatchEvent(LOADING_ALL_IMAGES_COMPLETE);
    }
}

// With a slash as the suffix, a design counts as installed when its folder exists; the files
// inside are not checked.
FrontLoader::FrontLoader(const QString& folder) : BitmapLoader(folder, "/", KINGS_CARD_PREVIEW.size()) {}

QString FrontLoader::usableName(const QString& name) const {
    return installedOr(name, CardDesign::DEFAULT_FRONT);
}

void FrontLoader::startLoadingDesign(const QString& name) {
    // Counted rather than listed, so that a missing or a stray file cannot put a card's face on another card.
    const QString design = usableName(name);
    QStringList names;
    for (int number = 0; number < CardDesign::NUM_FRONT_IMAGES; ++number)
        names << frontPictureName(design, number);
    startLoading(names);
}

void FrontLoader::startLoadingPreviews() {
    QStringList names;
    // Design by design, because createDesignPreviewSet() cuts the pictures into runs in this
    // order.
    for (const QString& design : designNames()) {
        for (const int number : KINGS_CARD_PREVIEW)
            names << frontPictureName(design, number);
    }
    startLoading(names);
}

BackLoader::BackLoader(const QString& folder) : BitmapLoader(folder, EXTENSION, 1) {}

QString BackLoader::usableName(const QString& name) const {
    return installedOr(name, CardDesign::DEFAULT_BACK);
}

void BackLoader::startLoadingDesign(const QString& name) {
    startLoading({usableName(name)});
}

void BackLoader::startLoadingAll() {
    startLoading(designNames());
}

} // namespace fennick::table
