#pragma once

// The connector in use. No failure of its extension gets past it: each becomes the report that the caller waits for.

#include "ads/provider/AdProvider.h"

namespace fennick::ads::primary {

class AdNetworkProvider final : public AdProvider {
public:
    [[nodiscard]] static std::shared_ptr<platform::PrimaryAdExtension> adNetworkInstance();

    [[nodiscard]] bool supported() const override;
    /// Does nothing on a device that is not supported.
    void start(unsigned appId) override;
    void dispose() override;

    /// Also logs the size of a banner.
    void addSystemLoggingEntry(const platform::AdData& data, const QString& topic) const override;

private:
    void determineAdClassTypes() override;

    bool initializationDone_ = false;
};

} // namespace fennick::ads::primary
