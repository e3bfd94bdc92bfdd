#pragma once
// Facts about the device that the game asks for.
#include <functional>
#include <string>

namespace engine {

/// Two-letter lower-case language code of the device (from the system locale), e.g. "de".
/// `setDeviceLanguageOverride` (command line) takes precedence; "en" when nothing is known.
std::string deviceLanguage();
/// An empty or malformed code removes the override.
void setDeviceLanguageOverride(const std::string& code);

/// The two-letter language of a locale name ("de_DE.UTF-8", "pt-BR", "FR"); empty when the name
/// carries none ("C", "POSIX", "").
std::string languageFromLocaleName(const std::string& locale);

/// Opens an http or https address in the user's browser; false when that is not possible
/// (another scheme, no display, no browser).
bool openURL(const std::string& url);

/// The file:// address of an absolute path, every byte but letters, digits, "-._~" and "/"
/// percent-encoded; empty for a relative path.
std::string fileUrlForPath(const std::string& absolutePath);
/// Opens a page the game ships (an existing ".html" file at an absolute path) in the browser;
/// false for anything else, or when no display or browser can show it.
bool openLocalPage(const std::string& path);

/// Shows a message box (SDL's when there is a display, a developer-log line when headless).
/// SDL's box waits for the user, so scripted runs install a handler instead.
void messageBox(const std::string& message, const std::string& title);

using MessageBoxHandler = std::function<void(const std::string& message, const std::string& title)>;
/// Replaces how message boxes are shown (a script runner records them); empty restores SDL's.
void setMessageBoxHandler(MessageBoxHandler handler);

/// True when no display can show a window (SDL's offscreen or dummy driver, or no display server).
bool isHeadlessDisplay();

}  // namespace engine
