#pragma once
// What a desktop can honestly offer as a host: services ready at once, consent asked on the
// first start, no ads, the privacy and rating pages opened in the browser, and analytics kept
// in a local file only when the player asks for one. Nothing is ever sent anywhere.
#include <functional>
#include <memory>
#include <string>

#include "game/host/HostRegistry.h"

/// Settings of the desktop host; empty addresses mean the defaults below.
struct DesktopHostConfig {
    std::string privacyUrl;
    std::string rateUrl;
    /// Analytics events are appended to this file; empty means they are dropped.
    std::string eventsPath;
};

class DesktopHost {
public:
    using UrlOpener = std::function<bool(const std::string&)>;

    static constexpr const char* kDefaultPrivacyUrl = "https://tangram-collection.example/privacy";
    static constexpr const char* kDefaultRateUrl = "https://tangram-collection.example/rate";
    /// Consent-region state the desktop reports: consent must be asked (once, on the first start).
    static constexpr int kConsentRegionState = 1;

    /// `opener` opens an address in the browser (engine::openURL unless a test passes its own).
    explicit DesktopHost(DesktopHostConfig config, UrlOpener opener = {});

    /// Checks the addresses and opens the events file; false with a message when either fails.
    bool init(std::string* error = nullptr);

    /// Registers the desktop's methods; every other host method keeps its default.
    void install(HostRegistry& registry) const;

    const std::string& privacyUrl() const;
    const std::string& rateUrl() const;

    /// True for an absolute http(s) address without spaces, quotes or control characters: the
    /// only kind of text ever handed to the browser.
    static bool isWebAddress(const std::string& url);

private:
    struct State;
    std::shared_ptr<State> state_;
};
