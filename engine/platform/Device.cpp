/*
 * Answers questions about the machine and hands things to the desktop through SDL: the user's
 * language, whether there is a display, opening pages and showing messages. The language comes
 * from an override, then SDL, then the environment, then a fixed fallback. Web addresses and local
 * pages are checked by separate rules and meet in showInBrowser, which gives up when there is no
 * display. The override and the message handler are static state shared by the whole process.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/platform/BrowserPage.h"

namespace engine {
namespace {

constexpr const char* FALLBACK_LANGUAGE = "en";
constexpr size_t LANGUAGE_LENGTH = 2;
// POSIX order of precedence for the language of messages.
constexpr const char* LOCALE_VARIABLES[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
constexpr const char* HEADLESS_DRIVERS[] = {"offscreen", "dummy"};
constexpr const char* BROWSER_SCHEMES[] = {"http://", "https://"};
constexpr const char* FILE_SCHEME = "file://";
constexpr const char* PAGE_EXTENSION = ".html";

std::string& languageOverride() {
    static std::string code;
    return code;
}

MessageBoxHandler& messageBoxHandler() {
    static MessageBoxHandler handler;
    return handler;
}

std::string lowerAscii(std::string text) {
    for (char& c : text) {
        // tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// Only text is lowered, so prefix must already be lower case.
bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && lowerAscii(text.substr(0, prefix.size())) == prefix;
}

std::string languageFromSdl() {
#if SDL_VERSION_ATLEAST(2, 0, 14)
    SDL_Locale* locales = SDL_GetPreferredLocales();
    if (!locales) {
        return {};
    }
    std::string code;
    // The array ends with an entry whose language is null. Entries without a two-letter code are
    // passed over: "fil" then "en" gives "en".
    for (const SDL_Locale* l = locales; l->language && code.empty(); ++l) {
        code = languageFromLocaleName(l->language);
    }
    SDL_free(locales);
    return code;
#else
    return {};
#endif
}

std::string languageFromEnvironment() {
    for (const char* name : LOCALE_VARIABLES) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. LC_ALL=C is set, though, so it yields no language
        // even if LANG names one, and deviceLanguage falls back.
        if (!value || !*value) {
            continue;
        }
        // The first variable that is set decides, as it does for the C library.
        return languageFromLocaleName(value);
    }
    return {};
}

bool isHeadlessDriver(const char* driver) {
    if (!driver) {
        return false;
    }
    const std::string name = lowerAscii(driver);
    for (const char* headless : HEADLESS_DRIVERS) {
        if (name == headless) {
            return true;
        }
    }
    return false;
}

bool isBrowserAddress(const std::string& url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) {
            return false;  // no spaces or control bytes in an address
        }
    }
    for (const char* scheme : BROWSER_SCHEMES) {
        // The address must go on after the scheme; a bare scheme is refused.
        if (startsWithNoCase(url, scheme) && url.size() > std::char_traits<char>::length(scheme)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// Takes the leading letters in lower case, so "pt_BR.UTF-8" gives "pt", while "C" and "deu" give
// an empty string.
std::string languageFromLocaleName(const std::string& locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C" and "POSIX" carry no language; three-letter codes have no language file here.
    return code.size() == LANGUAGE_LENGTH ? code : std::string();
}

std::string deviceLanguage() {
    if (!languageOverride().empty()) {
        return languageOverride();
    }
    std::string code = languageFromSdl();
    if (code.empty()) {
        code = languageFromEnvironment();
    }
    return code.empty() ? FALLBACK_LANGUAGE : code;
}

// Goes through the same parsing, so "de-AT" is stored as "de"; a code that yields nothing, such as
// an empty one, clears the override.
void setDeviceLanguageOverride(const std::string& code) {
    languageOverride() = languageFromLocaleName(code);
}

// Once video is initialised the driver in use decides. Before that it is judged from the
// environment: on Linux, no display means both display variables are unset or empty.
bool isHeadlessDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        return isHeadlessDriver(SDL_GetCurrentVideoDriver());
    }
    if (isHeadlessDriver(SDL_getenv("SDL_VIDEODRIVER"))) {
        return true;
    }
#if defined(__linux__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
#else
    return false;
#endif
}

namespace {
bool showInBrowser(const std::string& url) {
    if (isHeadlessDisplay()) {
        log("Device: no display to open " + url);
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("Device: cannot open " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

bool isUnreservedInPath(unsigned char c) {
    return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}
}  // namespace

bool openURL(const std::string& url) {
    if (!isBrowserAddress(url)) {
        logOnce("open-url-refused:" + url, "Device: refused to open address \"" + url + "\"");
        return false;
    }
    return showInBrowser(url);
}

// Percent-encodes each byte outside the unreserved set and keeps slashes as separators: a space
// (0x20) becomes %20, and a multi-byte UTF-8 character gets one escape per byte. Relative paths
// give an empty string.
std::string fileUrlForPath(const std::string& absolutePath) {
    if (absolutePath.empty() || absolutePath.front() != '/') {
        return {};
    }
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string url = FILE_SCHEME;
    for (unsigned char c : absolutePath) {
        if (isUnreservedInPath(c)) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += HEX[c >> 4];
            url += HEX[c & 0xF];
        }
    }
    return url;
}

bool openLocalPage(const std::string& path) {
    // The browser is handed only shipped pages: a file address of anything else could make the
    // desktop open it with whatever program its type calls for.
    std::error_code error;
    const std::filesystem::path file(path);
    // The extension match is case-sensitive. Passing error makes is_regular_file report a failed
    // lookup as false instead of throwing.
    if (!file.is_absolute() || file.extension() != PAGE_EXTENSION ||
        !std::filesystem::is_regular_file(file, error)) {
        logOnce("open-page-refused:" + path, "Device: refused to open page \"" + path + "\"");
        return false;
    }
    // A web page cannot open file addresses: there the server offers the same page.
    const std::string url =
        BrowserPage::isBrowser() ? BrowserPage::servedAddressOf(path) : fileUrlForPath(path);
    if (url.empty()) {
        logOnce("open-page-refused:" + path, "Device: no address for page \"" + path + "\"");
        return false;
    }
    // Bypasses openURL, whose scheme check would refuse a file address.
    return showInBrowser(url);
}

void messageBox(const std::string& message, const std::string& title) {
    if (messageBoxHandler()) {
        messageBoxHandler()(message, title);
        return;
    }
    // SDL returns 0 when the box was shown; with no display or on an error the text goes to the
    // log instead.
    if (!isHeadlessDisplay() && SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(),
                                                         message.c_str(), nullptr) == 0) {
        return;
    }
    log("Message box: " + title + ": " + message);
}

void setMessageBoxHandler(MessageBoxHandler handler) { messageBoxHandler() = std::move(handler); }

}  // namespace engine
