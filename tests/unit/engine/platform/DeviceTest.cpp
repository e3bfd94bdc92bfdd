#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

TEST(Device, LanguageCodeFromLocaleNames) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"de_DE.UTF-8", "de"}, {"pt-BR", "pt"}, {"FR", "fr"}, {"cs_CZ@euro", "cs"}, {"C", ""},
        {"POSIX", ""},         {"C.UTF-8", ""}, {"", ""},     {"fil_PH", ""},       {"1x", ""}};
    for (const auto& [locale, code] : cases) {
        EXPECT_EQ(engine::languageFromLocaleName(locale), code) << locale;
    }
}

TEST(Device, OverrideWinsOverTheSystemLocale) {
    engine::setDeviceLanguageOverride("PL_pl");
    EXPECT_EQ(engine::deviceLanguage(), "pl");
    engine::setDeviceLanguageOverride("");
    const std::string system = engine::deviceLanguage();
    EXPECT_EQ(system.size(), 2u);  // always a code, "en" when the locale names none
}

TEST(Device, HeadlessMessageBoxAndAddressGoToTheDeveloperLog) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_TRUE(engine::isHeadlessDisplay());
    int before = engine::logLineCount();
    engine::messageBox("Please try another level", "Error loading level!");
    EXPECT_EQ(engine::logLineCount() - before, 1);

    before = engine::logLineCount();
    EXPECT_FALSE(engine::openURL("https://example.org/privacy"));
    EXPECT_EQ(engine::logLineCount() - before, 1);
    // Only web addresses are handed to the browser opener.
    EXPECT_FALSE(engine::openURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::openURL("https://a b"));
    EXPECT_FALSE(engine::openURL("https://"));
}

TEST(Device, MessageBoxHandlerReceivesTheBox) {
    std::vector<std::string> shown;
    engine::setMessageBoxHandler([&](const std::string& message, const std::string& title) {
        shown.push_back(title + "|" + message);
    });
    const int before = engine::logLineCount();
    engine::messageBox("text\r\nmore", "Error loading level!");
    engine::setMessageBoxHandler(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Error loading level!|text\r\nmore"});
    EXPECT_EQ(engine::logLineCount(), before);
}
