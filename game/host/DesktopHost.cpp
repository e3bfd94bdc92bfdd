#include "game/host/DesktopHost.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/host/HostCallLog.h"
#include "game/host/HostMethods.h"
#include "game/i18n/LanguageManager.h"

namespace {
// The desktop shows no ads: a zero banner ratio reserves no room at the bottom.
constexpr float kNoBannerRatio = 0.0f;

constexpr char kPrivacyPagePrefix[] = "privacy-";
constexpr char kPageExtension[] = ".html";
constexpr char kFallbackLanguage[] = "en";

// Message boxes of what the desktop cannot do, by their English wording.
constexpr char kLeaderboardTitle[] = "Leaderboards";
constexpr char kLeaderboardText[] = "Leaderboards are not available in the desktop edition.";
constexpr char kPrivacyTitle[] = "Privacy";
constexpr char kNoBrowserText[] = "No browser could be opened. The privacy notice is here:";

void showTranslatedMessage(const char* title, const std::string& text,
                           const std::string& detail = {}) {
    const LanguageManager* texts = LanguageManager::getInstance();
    const std::string body = texts->getStringForKey(text);
    engine::messageBox(detail.empty() ? body : body + "\n" + detail, texts->getStringForKey(title));
}

bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

struct DesktopHost::State {
    DesktopHostConfig config;
    UrlOpener opener;
    PageOpener pageOpener;
    HostCallLog events;

    bool open(const std::string& url) const {
        if (!isWebAddress(url)) {
            return false;  // init refused it already; never hand it on
        }
        if (!opener(url)) {
            engine::logOnce("desktop.url." + url, "Could not open " + url);
            return false;
        }
        return true;
    }

    std::string privacyPage() const {
        if (config.pagesFolder.empty()) {
            return {};
        }
        for (const std::string& code : {engine::deviceLanguage(), std::string(kFallbackLanguage)}) {
            const std::filesystem::path page = std::filesystem::path(config.pagesFolder) /
                                               (kPrivacyPagePrefix + code + kPageExtension);
            std::error_code error;
            if (std::filesystem::is_regular_file(page, error)) {
                return page.string();
            }
        }
        return {};
    }

    void openPrivacy() const {
        if (!config.privacyUrl.empty()) {
            if (!open(config.privacyUrl)) {
                showTranslatedMessage(kPrivacyTitle, kNoBrowserText, config.privacyUrl);
            }
            return;
        }
        const std::string page = privacyPage();
        if (page.empty()) {
            engine::logOnce("desktop.privacy", "No privacy notice in '" + config.pagesFolder + "'");
            return;
        }
        // Without a browser (or its opener) the player can still read the file themselves.
        if (!pageOpener(page)) {
            showTranslatedMessage(kPrivacyTitle, kNoBrowserText, page);
        }
    }

    void openRating() const {
        if (config.rateUrl.empty()) {
            engine::logOnce("desktop.rate",
                            "Rating: the desktop edition has no store page (--rate-url names one)");
            return;
        }
        open(config.rateUrl);
    }
};

DesktopHost::DesktopHost(DesktopHostConfig config, UrlOpener opener, PageOpener pageOpener)
    : state_(std::make_shared<State>()) {
    state_->config = std::move(config);
    state_->opener = opener ? std::move(opener) : UrlOpener(engine::openURL);
    state_->pageOpener = pageOpener ? std::move(pageOpener) : PageOpener(engine::openLocalPage);
}

bool DesktopHost::isWebAddress(const std::string& url) {
    const char* scheme = startsWith(url, "https://")  ? "https://"
                         : startsWith(url, "http://") ? "http://"
                                                      : nullptr;
    if (!scheme || url.size() == std::char_traits<char>::length(scheme)) {
        return false;
    }
    for (unsigned char ch : url) {
        if (ch <= ' ' || ch == 0x7f || ch == '"' || ch == '\'' || ch == '`' || ch == '\\') {
            return false;
        }
    }
    return true;
}

bool DesktopHost::init(std::string* error) {
    for (const std::string* url : {&state_->config.privacyUrl, &state_->config.rateUrl}) {
        if (!url->empty() && !isWebAddress(*url)) {
            if (error) {
                *error = "not an http(s) address: '" + *url + "'";
            }
            return false;
        }
    }
    const std::string& path = state_->config.eventsPath;
    if (!path.empty() && !state_->events.open(path, HostCallLog::Mode::Append)) {
        if (error) {
            *error = "cannot write the events file '" + path + "'";
        }
        return false;
    }
    return true;
}

void DesktopHost::install(HostRegistry& registry) const {
    using namespace host_method;
    registry.addBool(kFinishedInit, [] { return true; });
    registry.addInt(host_method::kConsentRegionState,
                    [] { return DesktopHost::kConsentRegionState; });
    registry.addBool(kNConsState, [] { return true; });
    registry.addFloat(kBannerRatio, [] { return kNoBannerRatio; });
    registry.addBool(kIsBannerShowing, [] { return false; });
    registry.addBool(kCanShowVideoOnBoard, [] { return false; });
    registry.addBool(kShowInterstitial, [] { return false; });
    registry.addBool(kShowInterstitialAlways, [] { return false; });

    auto state = state_;
    registry.addVoid(kVisitPrivacy, [state] { state->openPrivacy(); });
    registry.addVoid(kRateApp, [state] { state->openRating(); });
    registry.addVoid(kShowLeaderboards,
                     [] { showTranslatedMessage(kLeaderboardTitle, kLeaderboardText); });

    for (const char* channel : {kSendEvent, kSendFBEvent}) {
        const std::string name = channel;
        registry.addVoidText(name, [state, name](const std::string& event) {
            state->events.write(name, HostArg::ofText(event));
        });
    }
    registry.addVoidInt(kSendErrorMsg, [state](int32_t code) {
        state->events.write(kSendErrorMsg, HostArg::ofInt(code));
    });
}

const std::string& DesktopHost::privacyUrl() const { return state_->config.privacyUrl; }

const std::string& DesktopHost::rateUrl() const { return state_->config.rateUrl; }

std::string DesktopHost::privacyPage() const { return state_->privacyPage(); }
