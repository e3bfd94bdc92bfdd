/*
 * Tests how the platform layer derives a language code, shows message boxes and opens web or local
 * pages. The functions work on process-wide state, so the tests put the language override, the
 * message box handler and the log file back after use. With SDL's offscreen driver no box or
 * browser appears; the outcome lands in the developer log, which the tests count or read back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"

TEST(Device, LanguageCodeFromLocaleNames) {
    // A code comes out only when the language part is exactly two letters, and it is put in lower
    // case: "pt-BR" gives "pt" and "FR" gives "fr". Three letters, as in "fil_PH", or a digit, as
    // in "1x", give an empty string, just like the "C" and "POSIX" locales.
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
    // An empty override hands the choice back to the system locale, and leaves nothing behind for
    // later tests.
    engine::setDeviceLanguageOverride("");
    const std::string system = engine::deviceLanguage();
    EXPECT_EQ(system.size(), 2u);  // always a code, "en" when the locale names none
}

TEST(Device, HeadlessMessageBoxAndAddressGoToTheDeveloperLog) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // ASSERT, so that the test ends here rather than putting a real box on someone's screen.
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

TEST(Device, FileAddressesEncodeEveryByteThatCouldEndOrBendThePath) {
    // Encoding works byte by byte: é is the two bytes C3 A9 and becomes %C3%A9, a newline becomes
    // %0A, and the percent sign itself becomes %25. Slashes, dots, "~", "_" and "-" stay as they
    // are. A relative or empty path has no file address and gives an empty string.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/opt/game/assets/privacy-en.html", "file:///opt/game/assets/privacy-en.html"},
        {"/home/a b/x~y_z.html", "file:///home/a%20b/x~y_z.html"},
        {"/p/100%#?;&'\"$(id)`.html", "file:///p/100%25%23%3F%3B%26%27%22%24%28id%29%60.html"},
        {"/d/\xC3\xA9\n.html", "file:///d/%C3%A9%0A.html"},
        {"relative/page.html", ""},
        {"", ""},
    };
    for (const auto& [path, url] : cases) {
        EXPECT_EQ(engine::fileUrlForPath(path), url) << path;
    }
}

TEST(Device, OnlyAnExistingShippedPageIsOpenedAsALocalPage) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(TC_BINARY_DIR) / "test-tmp" / "device-pages";
    // A folder with a page's extension: the name alone must not be enough.
    fs::create_directories(dir / "folder.html");
    std::ofstream(dir / "page.html") << "<p>hi</p>";
    std::ofstream(dir / "run.desktop") << "[Desktop Entry]";
    const fs::path logFile = dir / "log.txt";
    // The folder is in the build tree and outlives the run, so a log from an earlier run could
    // still be here and upset the line count.
    fs::remove(logFile);
    engine::setLogFile(logFile.string());
    // In order: wrong extension, absent file, folder, relative path, empty path.
    const std::string refused[] = {(dir / "run.desktop").string(), (dir / "missing.html").string(),
                                   (dir / "folder.html").string(), "page.html", ""};
    for (const std::string& path : refused) {
        EXPECT_FALSE(engine::openLocalPage(path)) << path;
    }
    // A real page passes the checks and then meets the missing display.
    EXPECT_FALSE(engine::openLocalPage((dir / "page.html").string()));
    engine::setLogFile("");
    std::ifstream in(logFile);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    // Five refusals plus the real page make six lines, in call order, so lines[i] belongs to
    // refused[i].
    ASSERT_EQ(lines.size(), std::size(refused) + 1);
    for (std::size_t i = 0; i < std::size(refused); ++i) {
        EXPECT_NE(lines[i].find("refused"), std::string::npos) << lines[i];
    }
    EXPECT_NE(lines.back().find("no display to open file://"), std::string::npos) << lines.back();
}

TEST(Device, MessageBoxHandlerReceivesTheBox) {
    std::vector<std::string> shown;
    engine::setMessageBoxHandler([&](const std::string& message, const std::string& title) {
        shown.push_back(title + "|" + message);
    });
    const int before = engine::logLineCount();
    engine::messageBox("text\r\nmore", "Error loading level!");
    // The handler holds a reference to the local shown, so it must be gone before this test
    // returns.
    engine::setMessageBoxHandler(nullptr);
    EXPECT_EQ(shown, std::vector<std::string>{"Error loading level!|text\r\nmore"});
    // With a handler set, the box goes there alone and nothing is logged.
    EXPECT_EQ(engine::logLineCount(), before);
}
