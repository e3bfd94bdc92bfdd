// The consent box's language choice and the cross-promotion's counter series.
#include <gtest/gtest.h>

#include "game/i18n/LanguageManager.h"
#include "game/ui/QuorlConsentTexts.h"
#include "game/ui/ZelCrossPromo.h"

// The empty manager can supply no text, so real Italian wording must come from the code itself.
// German does go through the manager and shows its invalid key.
TEST(QuorlConsentTexts, ItalianIsWrittenInWithoutLookups) {
    const LanguageManager empty;  // answers INVALID_KEY for everything
    const QuorlConsentTexts it = QuorlConsentTexts::forLanguage("it", empty);
    EXPECT_EQ(it.title, "Prima che inizi...");
    EXPECT_EQ(it.link, "Politica sulla riservatezza");
    EXPECT_EQ(it.accept, "Accettare");
    EXPECT_FLOAT_EQ(it.bodyFontSize, 36);
    const QuorlConsentTexts de = QuorlConsentTexts::forLanguage("de", empty);
    EXPECT_EQ(de.title, LanguageManager::kInvalidKey);
}

// The longer-worded languages get smaller type, down to 32 for German; Japanese has the same 40 as
// English.
TEST(QuorlConsentTexts, BodySizeByLanguage) {
    const std::pair<const char*, float> cases[] = {{"fr", 38}, {"it", 36}, {"de", 32},
                                                   {"es", 38}, {"nl", 36}, {"pl", 38},
                                                   {"cs", 36}, {"en", 40}, {"ja", 40}};
    for (const auto& [code, size] : cases)
        EXPECT_FLOAT_EQ(QuorlConsentTexts::bodyFontSizeFor(code), size) << code;
}

// An offer falls due when the count leaves 2 after division by 3: 2, 5, 8, 11. A count of 0 gives
// none, so a new player is not met by an offer at once.
TEST(ZelCrossPromo, OffersAtTwoFiveEightAndSoOn) {
    for (int b = 0; b <= 12; ++b) {
        const bool expected = b == 2 || b == 5 || b == 8 || b == 11;
        EXPECT_EQ(ZelCrossPromo::isOfferCount(b), expected) << b;
    }
}
