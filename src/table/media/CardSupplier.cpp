/*
 * Loads the chosen front design, then the back design, and keeps their pictures in one
 * process-wide instance. Each completion handler takes the pictures out of its loader before the
 * next step begins. A later change of front runs through a loader of its own.
 */
#include "table/media/CardSupplier.h"

namespace fennick::table {

namespace {

struct SupplierState {
    std::shared_ptr<CardSupplier> supplier = make<CardSupplier>();
};

} // namespace

CardSupplier& CardSupplier::instance() {
    return *processWide<SupplierState>().supplier;
}

void CardSupplier::startLoading(const QString& folder) {
    frontFolder_ = folder + "front/";
    // Drops a pending change of front, which would otherwise put its pictures over those loaded
    // here.
    changeLoader_.reset();
    frontLoader_ = make<FrontLoader>(frontFolder_);
    backLoader_ = make<BackLoader>(folder + "back/");
    frontDesign.name = frontLoader_->usableName(frontDesign.name);
    backDesign.name = backLoader_->usableName(backDesign.name);

    frontLoader_->addEventListener(BitmapLoader::LOADING_IMAGE_COMPLETE, this, &CardSupplier::reportProgress);
    frontLoader_->addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, this, &CardSupplier::onFrontLoaded);
    frontLoader_->startLoadingDesign(frontDesign.name);
}

void CardSupplier::changeFrontDesign(const QString& name, Task<> whenLoaded) {
    changeLoader_ = make<FrontLoader>(frontFolder_);
    frontDesign.name = changeLoader_->usableName(name);
    changeLoader_->addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, this, [this, whenLoaded] {
        // The old pictures stay in use until the whole new set is there, although the name has
        // already changed.
        frontDesign.images = changeLoader_->flushAllFromCache();
        whenLoaded();
    });
    changeLoader_->startLoadingDesign(frontDesign.name);
}

void CardSupplier::dropRenderings() const {
    for (const CardDesign* design : {&frontDesign, &backDesign})
        std::ranges::for_each(design->images, &display::Picture::dropRenderings);
}

void CardSupplier::reportProgress() {
    dispatchEvent(LOADING_IMAGE_COMPLETE);
}

void CardSupplier::onFrontLoaded() {
    // The loader is then open to other loads, whose completion must not replace the design's
    // pictures.
    frontLoader_->removeEventListeners(this);
    frontDesign.images = frontLoader_->flushAllFromCache();

    backLoader_->addEventListener(BitmapLoader::LOADING_ALL_IMAGES_COMPLETE, this, &CardSupplier::onBackLoaded);
    backLoader_->startLoadingDesign(backDesign.name);
    // Stands for the last front picture, which the loader does not report as progress: of 55
    // pictures it reports 54.
    reportProgress();
}

void CardSupplier::onBackLoaded() {
    backLoader_->removeEventListeners(this);
    backDesign.images = backLoader_->flushAllFromCache();
    loadingComplete_ = true;
    dispatchEvent(LOADING_ALL_IMAGES_COMPLETE);
}

} // namespace fennick::table
