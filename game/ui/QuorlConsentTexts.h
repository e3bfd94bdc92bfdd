#pragma once
// What the consent box says in each language, and at which size its body is set. Italian has
// no language file, so its texts are written here.
#include <string>

class LanguageManager;

struct QuorlConsentTexts {
    std::string title;
    std::string body;
    std::string link;
    std::string accept;
    float bodyFontSize = 0;  ///< body and link

    /// The texts for a two-letter language code; other than Italian they come from `texts`.
    static QuorlConsentTexts forLanguage(const std::string& code, const LanguageManager& texts);
    /// Body font size for a language code.
    static float bodyFontSizeFor(const std::string& code);
};
