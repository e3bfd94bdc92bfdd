/*
 * Chooses the four texts of the consent box and its body size by language code: the size comes
 * from the table here, the words from the language file except for Italian.
 */
#include "game/ui/QuorlConsentTexts.h"

#include <array>

#include "game/i18n/LanguageManager.h"

namespace {
struct LanguageSize {
    const char* code;
    float size;
};
constexpr std::array<LanguageSize, 7> BODY_SIZES{{
    {"fr", 38},
    {"it", 36},
    {"de", 32},
    {"es", 38},
    {"nl", 36},
    {"pl", 38},
    {"cs", 36},
}};
constexpr float DEFAULT_BODY_SIZE = 40;
constexpr const char* ITALIAN = "it";
}  // namespace

// The match is exact, so "DE" or "de-AT" finds no entry and gets the default 40, while "de" gets
// 32.
float QuorlConsentTexts::bodyFontSizeFor(const std::string& code) {
    for (const LanguageSize& entry : BODY_SIZES) {
        if (code == entry.code) {
            return entry.size;
        }
    }
    return DEFAULT_BODY_SIZE;
}

QuorlConsentTexts QuorlConsentTexts::forLanguage(const std::string& code,
                                                 const LanguageManager& texts) {
    QuorlConsentTexts t;
    t.bodyFontSize = bodyFontSizeFor(code);
    // Returns before the lookups below, so `texts` is not read for Italian.
    if (code == ITALIAN) {
        t.title = "Prima che inizi...";
        t.body =
            "Per iniziare a giocare, conferma di aver letto e accettato la nostra politica sulla "
            "privacy.";
        t.link = "Politica sulla riservatezza";
        t.accept = "Accettare";
        return t;
    }
    t.title = texts.getStringForKey("quorla");
    t.body = texts.getStringForKey("quorlb");
    t.link = texts.getStringForKey("quorlbl");
    t.accept = texts.getStringForKey("quorlc");
    return t;
}
