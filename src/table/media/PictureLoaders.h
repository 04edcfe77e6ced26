#pragma once

// Load the pictures of card designs, one file per turn of the event loop. A loader serves one list at a time and keeps
// its pictures until they are flushed. A load always completes: a file that cannot be read gives an empty picture.

#include "platform/core/EventDispatcher.h"
#include "platform/core/Timer.h"
#include "table/media/CardDesign.h"

#include <QStringList>

namespace fennick::table {

class BitmapLoader : public EventDispatcher {
public:
    /// After every file but the last.
    static constexpr EventType<> LOADING_IMAGE_COMPLETE{"loadingImageComplete"};
    static constexpr EventType<> LOADING_ALL_IMAGES_COMPLETE{"loadingAllImagesComplete"};

    /// Designs are named "0", "1" and so on, below this number.
    static constexpr int MAX_DESIGNS = 2;

    /// The names of the installed designs, in numeric order. No other name is ever made part of a path.
    [[nodiscard]] QStringList designNames() const;

    /// One preview per design once the previews have been loaded; otherwise none.
    [[nodiscard]] std::vector<CardDesignPreview> createDesignPreviewSet(const QString& selectedName) const;

    /// Both empty the loader.
    std::vector<display::Picture> flushAllFromCache();
    display::Picture flushFromCache(const QString& name);
    /// Also abandons a load in progress.
    void clearCache();

protected:
    /// The folder ends in a slash. A design is the entry of the folder whose name is the design's plus the suffix.
    BitmapLoader(const QString& folder, QString designSuffix, int imagesPerPreview);

    [[nodiscard]] QString installedOr(const QString& name, const QString& fallback) const;
    /// The names are those of PNG files in the folder, without their extension.
    void startLoading(QStringList names);

private:
    void loadNext();

    QString folder_;
    QString designSuffix_;
    int imagesPerPreview_;
    QStringList names_;
    std::vector<display::Picture> images_;
    Timer nextTurn_;
};

class FrontLoader final : public BitmapLoader {
public:
    explicit FrontLoader(const QString& folder);

    /// The name itself if such a design is installed, else that of the default design.
    [[nodiscard]] QString usableName(const QString& name) const;
    void startLoadingDesign(const QString& name);
    /// Loads the four kings of every design.
    void startLoadingPreviews();
};

class BackLoader final : public BitmapLoader {
public:
    explicit BackLoader(const QString& folder);

    /// The name itself if such a design is installed, else that of the default design.
    [[nodiscard]] QString usableName(const QString& name) const;
    void startLoadingDesign(const QString& name);
    void startLoadingAll();
};

} // namespace fennick::table
