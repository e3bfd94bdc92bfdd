#pragma once
// Facts about the device that the game asks for.
#include <string>

namespace engine {

/// Two-letter lower-case language code of the device (from the system locale), e.g. "de".
/// `setDeviceLanguageOverride` (command line) takes precedence; "en" when nothing is known.
std::string deviceLanguage();
void setDeviceLanguageOverride(const std::string& code);

/// Opens an address in the user's browser; false when that is not possible.
bool openURL(const std::string& url);

/// Shows a message box (SDL's when there is a display, a developer-log line when headless).
void messageBox(const std::string& message, const std::string& title);

}  // namespace engine
