#pragma once

// The frame of an ordinary screen: a white or shaded background, the top bar with the title on its back button, and
// the strip for the banner ad at the foot. The ad is taken away while the screen is darkened and when it is left.

#include "toolkit/frame/ViewContainerBase.h"

namespace fennick::toolkit {

class HBannerBar;
class TopBar;

class ViewContainer : public ViewContainerBase {
public:
    /// Both must be set before the frame comes onto the stage.
    void setHasAdBanner(bool hasAdBanner) { hasAdBanner_ = hasAdBanner; }
    void setShadedBackground(bool shaded) { shadedBackground_ = shaded; }

    [[nodiscard]] TopBar& topBar() const { return *topBar_; }
    /// The back action, unless another is set.
    void popScreen();
    void setTopBarClick(Task<> task);

    /// Takes an id: setTitle(textId("Statistics")).
    void setTitle(const QString& id);
    void setTranslatedTitle(const QString& text);
    /// After a change of language.
    void updateTitleTranslation();

    /// The strip stays and keeps its room. Both do nothing on a screen without one, or on one that has been left.
    void hideAdBanner();
    void showAdBanner();

    /// One pixel more than the room for the content, so that a form can always be moved above the soft keyboard.
    /// 0 until the top bar has been laid out.
    [[nodiscard]] double minHeightToEnsureViewIsScrollable(double viewHeight) const;

    void darkenView() override;
    void undoDarkenView() override;
    void resize() override;

protected:
    void initialize() override;
    void createBackground() override;
    void updateVerticalPaddingDependingOnNotch() override;
    void onCreationComplete() override;
    void onRemovedFromStage() override;

private:
    [[nodiscard]] bool showsBannerStrip() const;
    [[nodiscard]] double heightToBeSubtracted() const;
    void updateAd();

    std::shared_ptr<TopBar> topBar_;
    std::shared_ptr<HBannerBar> bannerBar_;
    QString title_;
    bool hasAdBanner_ = false;
    bool shadedBackground_ = false;
    bool adWanted_ = true;
    bool adShown_ = false;
};

/// A screen that hands out its frame. A component finds it with ancestor<IViewContainer>().
class IViewContainer {
public:
    [[nodiscard]] virtual ViewContainer& viewContainer() const = 0;

protected:
    ~IViewContainer() = default;
};

} // namespace fennick::toolkit
