#pragma once

// What the ads of both connectors share: each hears its extension's events of one format, logs them, and reports them
// on itself as AdNetworkEvents.

#include "ads/provider/AdProvider.h"

namespace fennick::ads {

/// The type as which an extension's event is reported; null if it means nothing for its format.
const AdNetworkEvent::Type* adNetworkTypeOf(const platform::AdExtensionEvent& event);

template <class Interface, class Provider>
class ConnectedAd : public Interface {
public:
    ConnectedAd(std::shared_ptr<Provider> provider, QString unitId)
        : Interface(std::move(unitId)), provider_(std::move(provider)) {}

    void dispose() override {
        if (const auto extension = provider_->adNetworkInstance())
            extension->removeEventListeners(this);
    }

protected:
    [[nodiscard]] Provider& provider() const { return *provider_; }
    [[nodiscard]] bool supported() const { return provider_->supported(); }
    [[nodiscard]] auto& extension() const { return *provider_->adNetworkInstance(); }

    void listenTo(const EventType<platform::AdExtensionEvent>& format) {
        extension().addEventListener(format, this, &ConnectedAd::onExtensionEvent);
    }

    /// Calls into the extension, and reports the given event if that fails.
    bool attempt(const QString& topic, const AdNetworkEvent::Type& failure, const std::function<void()>& call) {
        const bool succeeded = provider_->attempt(topic, call);
        if (!succeeded)
            this->dispatchEvent(failure);
        return succeeded;
    }

    /// Runs before an event of the extension is reported. False leaves the event unheard.
    virtual bool accept(platform::AdExtensionEvent::Outcome) { return true; }

private:
    void onExtensionEvent(const platform::AdExtensionEvent& event) {
        const auto* type = adNetworkTypeOf(event);
        if (!type || !accept(event.outcome))
            return;
        provider_->addSystemLoggingEntry(event.data, event.kind());
        this->dispatchEvent(*type, {.data = event.data});
    }

    std::shared_ptr<Provider> provider_;
};

/// Makes ads of one class for a provider, which must outlive the result.
template <class ConcreteAd, class Provider>
auto classType(Provider* provider) {
    return [provider](const QString& unitId) { return make<ConcreteAd>(shared(provider), unitId); };
}

} // namespace fennick::ads
