#pragma once

// Holds the selected card designs for the whole run. Every card on the screen takes its picture from here:
//
//     CardSupplier::instance().frontDesign.imageOf(card.skinIndex())

#include "table/media/PictureLoaders.h"

namespace fennick::table {

class CardSupplier final : public EventDispatcher {
public:
    /// After every front picture.
    static constexpr EventType<> LOADING_IMAGE_COMPLETE{"loadingImageComplete"};
    static constexpr EventType<> LOADING_ALL_IMAGES_COMPLETE{"loadingAllImagesComplete"};

    /// The size of every card picture, in its own pixels.
    static constexpr int WIDTH_OF_CARD = 280;
    static constexpr int HEIGHT_OF_CARD = 400;

    static constexpr const char* IMAGE_PATH = "assets/img/";

    /// Always there; it has no pictures until they are loaded.
    static CardSupplier& instance();

    /// Loads the designs named by `frontDesign` and `backDesign`, or the default for one that is not installed.
    /// A load in progress is abandoned.
    void startLoading(const QString& folder = IMAGE_PATH);
    [[nodiscard]] bool loadingComplete() const { return loadingComplete_; }

    /// Switches to another front design. Its pictures follow whether or not the task's owner lives to hear of it, and
    /// whatever frontLoader() is used for meanwhile.
    void changeFrontDesign(const QString& name, Task<> whenLoaded);

    /// Frees the pixels of the cards. Every game shows some of them in further sizes, which would add up over many.
    void dropRenderings() const;

    /// Made by startLoading(), and free for other loads once that is complete.
    [[nodiscard]] const std::shared_ptr<FrontLoader>& frontLoader() const { return frontLoader_; }
    [[nodiscard]] const std::shared_ptr<BackLoader>& backLoader() const { return backLoader_; }

    CardDesign frontDesign{CardDesign::DEFAULT_FRONT};
    CardDesign backDesign{CardDesign::DEFAULT_BACK};

private:
    void reportProgress();
    void onFrontLoaded();
    void onBackLoaded();

    std::shared_ptr<FrontLoader> frontLoader_;
    std::shared_ptr<BackLoader> backLoader_;
    QString frontFolder_;
    std::shared_ptr<FrontLoader> changeLoader_;
    bool loadingComplete_ = false;
};

} // namespace fennick::table
