/*
 * Answers the game's host calls on a desktop: fixed replies for consent and ads, a browser page or
 * message box for privacy, rating and leaderboards, and a log for analytics. The constructor
 * stores the settings, init() checks them and opens the log, and install() registers the handlers.
 * Handlers that need settings or the log share one State with the host object.
 */
#include "game/host/DesktopHost.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "game/host/HostCallLog.h"
#include "game/host/HostMethods.h"
#include "game/i18n/LanguageManager.h"

namespace {
// The desktop shows no ads: a zero banner ratio reserves no room at the bottom.
constexpr float NO_BANNER_RATIO = 0.0f;

constexpr char PRIVACY_PAGE_PREFIX[] = "privacy-";
constexpr char PAGE_EXTENSION[] = ".html";
constexpr char FALLBACK_LANGUAGE[] = "en";

// Message boxes of what the desktop cannot do, by their English wording.
constexpr char LEADERBOARD_TITLE[] = "Leaderboards";
constexpr char LEADERBOARD_TEXT[] = "Leaderboards are not available in the desktop edition.";
constexpr char PRIVACY_TITLE[] = "Privacy";
constexpr char NO_BROWSER_TEXT[] = "No browser could be opened. The privacy notice is here:";

// The English wording doubles as the translation key. The detail, an address or file path, is
// added untranslated on a line of its own.
void showTranslatedMessage(const char* title, const std::string& text,
                           const std::string& detail = {}) {
    const LanguageManager* texts = LanguageManager::getInstance();
    const std::string body = texts->getStringForKey(text);
    engine::messageBox(detail.empty() ? body : body + "\n" + detail, texts->getStringForKey(title));
}

// Searching backwards from position 0 can match only at the very start, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }
}  // namespace

// Held through a shared pointer, so registered handlers can go on using it after the DesktopHost
// is gone.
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
            // The log key includes the address, so failures of two different addresses are
            // reported separately.
            engine::logOnce("desktop.url." + url, "Could not open " + url);
            return false;
        }
        return true;
    }

    // Tries the device language, then English: for "fr" it looks for privacy-fr.html, then
    // privacy-en.html. Returns an empty string when no folder is set or neither file exists.
    std::string privacyPage() const {
        if (config.pagesFolder.empty()) {
            return {};
        }
        for (const std::string& code : {engine::deviceLanguage(), std::string(FALLBACK_LANGUAGE)}) {
            const std::filesystem::path page = std::filesystem::path(config.pagesFolder) /
                                               (PRIVACY_PAGE_PREFIX + code + PAGE_EXTENSION);
            std::error_code error;
            // The error_code overload makes an unreadable path count as absent instead of
            // throwing.
            if (std::filesystem::is_regular_file(page, error)) {
                return page.string();
            }
        }
        return {};
    }

    void openPrivacy() const {
        // A configured address takes precedence over the shipped page. If it cannot be opened, the
        // player is shown the address; the shipped page is not tried.
        if (!config.privacyUrl.empty()) {
            if (!open(config.privacyUrl)) {
                showTranslatedMessage(PRIVACY_TITLE, NO_BROWSER_TEXT, config.privacyUrl);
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
            showTranslatedMessage(PRIVACY_TITLE, NO_BROWSER_TEXT, page);
        }
    }

    void openRating() const {
        if (config.rateUrl.empty()) {
            engine::logOnce("desktop.rate",
                            "Rating: the desktop edition has no store page (--rate-url names one)");
            return;
        }
        // A failure here is only logged by open(); unlike the privacy notice, no message box
        // follows.
        open(config.rateUrl);
    }
};

DesktopHost::DesktopHost(DesktopHostConfig config, UrlOpener opener, PageOpener pageOpener)
    : state_(std::make_shared<State>()) {
    state_->config = std::move(config);
    // An empty std::function tests as false, so an omitted opener is replaced by the engine's own.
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
    // Read as unsigned so that bytes above 0x7f, as in UTF-8 text, do not turn negative and fail
    // the comparison with the space character.
    for (unsigned char ch : url) {
        if (ch <= ' ' || ch == 0x7f || ch == '"' || ch == '\'' || ch == '`' || ch == '\\') {
            return false;
        }
    }
    return true;
}

bool DesktopHost::init(std::string* error) {
    for (const std::string* url : {&state_->config.privacyUrl, &state_->config.rateUrl}) {
        // Empty addresses pass, since they mean that no page is configured. The first bad one ends
        // init() before the events file is opened.
        if (!url->empty() && !isWebAddress(*url)) {
            if (error) {
                *error = "not an http(s) address: '" + *url + "'";
            }
            return false;
        }
    }
    const std::string& path = state_->config.eventsPath;
    // Appending keeps the events of earlier runs. With an empty path the log is never opened.
    if (!path.empty() && !state_->events.open(path, HostCallLog::Mode::APPEND)) {
        if (error) {
            *error = "cannot write the events file '" + path + "'";
        }
        return false;
    }
    return true;
}

void DesktopHost::install(HostRegistry& registry) const {
    using namespace host_method;
    registry.addBool(FINISHED_INIT, [] { return true; });
    // Both names need their qualifier: inside this class the plain name finds the class constant,
    // which hides the method name brought in by the using directive.
    registry.addInt(host_method::CONSENT_REGION_STATE,
                    [] { return DesktopHost::CONSENT_REGION_STATE; });
    registry.addBool(N_CONS_STATE, [] { return true; });
    registry.addFloat(BANNER_RATIO, [] { return NO_BANNER_RATIO; });
    registry.addBool(IS_BANNER_SHOWING, [] { return false; });
    registry.addBool(CAN_SHOW_VIDEO_ON_BOARD, [] { return false; });
    registry.addBool(SHOW_INTERSTITIAL, [] { return false; });
    registry.addBool(SHOW_INTERSTITIAL_ALWAYS, [] { return false; });

    // The lambdas copy this shared pointer rather than capture the host, so they do not depend on
    // its lifetime.
    auto state = state_;
    registry.addVoid(VISIT_PRIVACY, [state] { state->openPrivacy(); });
    registry.addVoid(RATE_APP, [state] { state->openRating(); });
    registry.addVoid(SHOW_LEADERBOARDS,
                     [] { showTranslatedMessage(LEADERBOARD_TITLE, LEADERBOARD_TEXT); });

    for (const char* channel : {SEND_EVENT, SEND_FB_EVENT}) {
        // Each handler owns a copy of its channel name and writes it with the event, which keeps
        // the two channels apart in one log.
        const std::string name = channel;
        registry.addVoidText(name, [state, name](const std::string& event) {
            state->events.write(name, HostArg::ofText(event));
        });
    }
    registry.addVoidInt(SEND_ERROR_MSG, [state](int32_t code) {
        state->events.write(SEND_ERROR_MSG, HostArg::ofInt(code));
    });
}

const std::string& DesktopHost::privacyUrl() const { return state_->config.privacyUrl; }

const std::string& DesktopHost::rateUrl() const { return state_->config.rateUrl; }

std::string DesktopHost::privacyPage() const { return state_->privacyPage(); }
