#pragma once
// What a desktop can honestly offer as a host: services ready at once, consent asked on the
// first start, no ads, the privacy notice the game ships (or a configured page) opened in the
// browser (without one, a message says where it is), a rating page only when one is configured
// (there is no store to rate the desktop edition in), a message instead of leaderboards, and
// analytics kept in a local file only when the player asks for one. Nothing is ever sent
// anywhere.
#include <functional>
#include <memory>
#include <string>

#include "game/host/HostRegistry.h"

/// Settings of the desktop host.
struct DesktopHostConfig {
    /// Web address of the privacy page; empty: the shipped notice in `pagesFolder`.
    std::string privacyUrl;
    /// Web address of the rating page; empty: rating opens nothing.
    std::string rateUrl;
    /// Analytics events are appended to this file; empty means they are dropped.
    std::string eventsPath;
    /// Absolute folder holding the shipped notices "privacy-<language>.html".
    std::string pagesFolder;
};

class DesktopHost {
public:
    using UrlOpener = std::function<bool(const std::string&)>;
    using PageOpener = std::function<bool(const std::string& path)>;
    /// Consent-region state the desktop reports: consent must be asked (once, on the first start).
    static constexpr int CONSENT_REGION_STATE = 1;

    /// `opener` opens a web address in the browser and `pageOpener` a shipped page
    /// (engine::openURL and engine::openLocalPage unless a test passes its own).
    explicit DesktopHost(DesktopHostConfig config, UrlOpener opener = {},
                         PageOpener pageOpener = {});

    /// Checks the addresses and opens the events file; false with a message when either fails.
    bool init(std::string* error = nullptr);

    /// Registers the desktop's methods; every other host method keeps its default.
    void install(HostRegistry& registry) const;

    const std::string& privacyUrl() const;
    const std::string& rateUrl() const;
    /// The shipped privacy notice for the device language (English when there is none in that
    /// language); empty when the folder holds neither.
    std::string privacyPage() const;

    /// True for an absolute http(s) address without spaces, quotes or control characters: the
    /// only kind of text ever handed to the browser.
    static bool isWebAddress(const std::string& url);

private:
    struct State;
    std::shared_ptr<State> state_;
};
