#pragma once

// The connector to the ad network's other extension, which can take the place of the primary one. The device counts as
// supported only once the extension has reported its start.

#include "ads/provider/AdProvider.h"

namespace fennick::ads::secondary {

class AdNetworkProvider final : public AdProvider {
public:
    /// Null before start(), and if the extension could not be created.
    [[nodiscard]] std::shared_ptr<platform::SecondaryAdExtension> adNetworkInstance() const { return extension_; }

    [[nodiscard]] bool supported() const override { return supported_; }
    /// Only the first call does anything. The outcome is reported as INIT_SUCCESS or INIT_FAILED.
    void start(unsigned appId) override;

    /// This extension's interstitials leave the window in another display state than they found it in.
    void saveStateOfStage();
    void restoreStateOfStage();

private:
    void determineAdClassTypes() override;
    void onInitialization(const platform::AdExtensionEvent& event);

    std::shared_ptr<platform::SecondaryAdExtension> extension_;
    std::optional<Qt::WindowStates> displayState_;
    bool supported_ = false;
    bool initializationDone_ = false;
};

} // namespace fennick::ads::secondary
