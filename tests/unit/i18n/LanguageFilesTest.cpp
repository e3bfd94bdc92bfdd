// The shipped language files: each parses strictly, holds every text the game asks for, and
// gives every formatted text exactly the conversions its callers pass. Each language also ships
// the desktop's privacy notice.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/i18n/LanguageFormatter.h"
#include "game/i18n/LanguageTable.h"

namespace {

// The first two letters of each name serve as the language code: they name the test instance and
// select the privacy page. They must therefore differ between files, and a new language also needs
// its page.
const char* const LANGUAGE_FILES[] = {"cs.json", "de.json", "en.json", "es.json",
                                      "fr.json", "nl.json", "pl.json"};

// Texts shown as they are (no numbers or letters filled in).
const char* const PLAIN_KEYS[] = {
    // pack catalogue
    "Square",
    "Beginner",
    "Twin Squares",
    "Medium",
    "Spikes",
    "Advanced",
    "Puzzler Pack",
    "Shapes",
    "Medium Pack",
    "Blocks",
    "Double",
    "Classic",
    "Walls",
    "Rectangles",
    // title scene and pack menus
    "Score",
    "Close App?",
    "Progress Cannot Be Saved",
    "Yes",
    "No",
    "LEVEL",
    "Basic Levels",
    "Bonus Levels",
    "Tangram",
    "Blocktris",
    "Levels",
    // top bar, level-end panel and dialogs
    "Title",
    "Next",
    "Well Done!",
    "Level Pack Completed!",
    "You got the crown.",
    "# left to",
    "get the crown.",
    "Thanks",
    "Level Up!",
    "Hint",
    "Hints",
    "Your Reward:",
    "Your Reward!",
    "Restart?",
    "Use Hint?",
    "No Hints Left",
    "Back",
    // Blocktris
    "Best",
    "Repeat",
    "Game Over",
    "Your Score",
    "Okay",
    // consent screen and cross-promotion
    "quorla",
    "quorlb",
    "quorlbl",
    "quorlc",
    "Loading...",
    "Download",
    "No, Thanks",
    // a level that cannot be started
    "Error loading level!",
    "Please try another level, this one caused errors.\r\nWe will fix it soon!",
    // what the desktop edition cannot do
    "Leaderboards",
    "Leaderboards are not available in the desktop edition.",
    "Privacy",
    "No browser could be opened. The privacy notice is here:",
};

// Formatted texts, the argument kinds their callers pass ('d' number, 'c' letter) and one set
// of arguments the game really passes.
struct FormattedKey {
    // Looked up in the table exactly as written; the '#' and 'C' belong to the key, and the
    // conversions stand in the translated value.
    const char* key;
    // One letter per argument, in the order the arguments are passed: "dc" goes with 45 followed
    // by 'B'.
    const char* kinds;
    // Must agree with kinds in number, order and type, because it is handed to the formatter as it
    // is.
    std::vector<FormatArg> sample;
};
const std::vector<FormattedKey>& formattedKeys() {
    using F = FormatArg;
    // Built on the first call and then shared by the later ones.
    static const std::vector<FormattedKey> KEYS = {
        {"# Pieces", "d", {F::ofNumber(18)}},
        {"#-# Pieces", "dd", {F::ofNumber(15), F::ofNumber(18)}},
        {"# Mania", "d", {F::ofNumber(9)}},
        {"Triangles C", "c", {F::ofLetter('B')}},
        {"Quadrangles C", "c", {F::ofLetter('A')}},
        {"Double C", "c", {F::ofLetter('A')}},
        {"Symmetry C", "c", {F::ofLetter('B')}},
        {"Isometric C", "c", {F::ofLetter('A')}},
        {"Chaotic C", "c", {F::ofLetter('B')}},
        {"Square Board C", "c", {F::ofLetter('A')}},
        {"# Dregrees C", "dc", {F::ofNumber(45), F::ofLetter('B')}},
        {"# to unlock", "d", {F::ofNumber(53)}},
        {"Reach # points to get the next crown", "d", {F::ofNumber(4000)}},
    };
    return KEYS;
}

// Binary mode keeps the bytes as they are in the file, line ends included. A file that cannot be
// opened gives an empty string, not an error.
std::string readLanguageFile(const std::string& name) {
    std::ifstream in(std::string(TC_SOURCE_DIR) + "/assets/lang/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LanguageFileTest : public ::testing::TestWithParam<const char*> {
protected:
    // Runs before each test of each language, so every test has a freshly parsed table. The status
    // is not checked here but in the first test.
    void SetUp() override { table = LanguageTable::fromText(readLanguageFile(GetParam())); }
    LanguageTable table;
};

TEST_P(LanguageFileTest, ParsesAsOneObjectOfTextsWithoutRepeatedKeys) {
    ASSERT_EQ(table.status(), LanguageTable::Status::LOADED);
    std::set<std::string> seen;
    // Walks the entries instead of looking keys up, since find() gives back a single entry and
    // could not reveal a repeated key.
    for (const auto& e : table.entries()) {
        EXPECT_TRUE(e.isText) << e.key;
        EXPECT_FALSE(e.value.empty()) << e.key;
        EXPECT_TRUE(seen.insert(e.key).second) << "repeated key " << e.key;
    }
}

TEST_P(LanguageFileTest, HoldsTheSameKeysAsTheEnglishFile) {
    const LanguageTable english = LanguageTable::fromText(readLanguageFile("en.json"));
    // Sets ignore the order of the keys in the files, while a missing key and a surplus one both
    // make them unequal.
    std::set<std::string> ours, theirs;
    for (const auto& e : table.entries()) {
        ours.insert(e.key);
    }
    for (const auto& e : english.entries()) {
        theirs.insert(e.key);
    }
    EXPECT_EQ(ours, theirs);
}

TEST_P(LanguageFileTest, PlainTextsArePresentAndHoldNoConversion) {
    for (const char* key : PLAIN_KEYS) {
        const auto* e = table.find(key);
        // Stops at the first missing key, because the next check reads through the pointer; later
        // keys are then not reported in that run.
        ASSERT_NE(e, nullptr) << "missing " << key;
        // Shown as it is: a '%' would reach the player verbatim.
        EXPECT_EQ(e->value.find('%'), std::string::npos) << key << ": " << e->value;
    }
}

TEST_P(LanguageFileTest, FormattedTextsCarryExactlyTheirCallersConversions) {
    for (const auto& f : formattedKeys()) {
        const auto* e = table.find(f.key);
        ASSERT_NE(e, nullptr) << "missing " << f.key;
        // The expected kinds are wrapped in an optional, so an empty result equals none of them.
        // The match is exact: one "d" does not pass where "dd" is wanted.
        EXPECT_EQ(LanguageFormatter::conversionsOf(e->value), std::optional<std::string>(f.kinds))
            << f.key << ": " << e->value;
        const auto text = LanguageFormatter::format(e->value, f.sample);
        // Must hold before the text is dereferenced in the loop below.
        ASSERT_TRUE(text.has_value()) << f.key;
        for (const FormatArg& a : f.sample) {
            // Rebuilds what the player should see, 45 as "45" and the letter as a string of one
            // character. The search accepts it anywhere in the text, so word order is left to the
            // translation.
            const std::string shown = a.kind == FormatArg::Kind::NUMBER ? std::to_string(a.number)
                                                                        : std::string(1, a.letter);
            EXPECT_NE(text->find(shown), std::string::npos) << f.key << " -> " << *text;
        }
    }
}

TEST_P(LanguageFileTest, HasAPrivacyNoticeInItsLanguageNamingTheSettingsFile) {
    // For "de.json" this gives "de", which selects privacy-de.html and is also expected as the
    // page's lang attribute.
    const std::string code = std::string(GetParam()).substr(0, 2);
    std::ifstream in(std::string(TC_SOURCE_DIR) + "/assets/pages/privacy-" + code + ".html",
                     std::ios::binary);
    ASSERT_TRUE(in) << "no privacy notice for " << code;
    std::ostringstream page;
    page << in.rdbuf();
    // The tag is matched literally, so another attribute inside it would make this fail.
    EXPECT_NE(page.str().find("<html lang=\"" + code + "\">"), std::string::npos);
    EXPECT_NE(page.str().find("<meta charset=\"utf-8\">"), std::string::npos);
    // Its heading is the consent screen's link to it.
    const LanguageTable::Entry* link = table.find("quorlbl");
    ASSERT_NE(link, nullptr);
    // Compared byte for byte, so the page's heading and the "quorlbl" text have to be changed
    // together.
    EXPECT_NE(page.str().find("<h1>" + link->value + "</h1>"), std::string::npos) << link->value;
    EXPECT_NE(page.str().find("settings.db"), std::string::npos);
}

// Test names may hold only letters, digits and underscores, so the name is cut before the dot:
// "de.json" runs as "de".
INSTANTIATE_TEST_SUITE_P(ShippedFiles, LanguageFileTest, ::testing::ValuesIn(LANGUAGE_FILES),
                         [](const auto& info) { return std::string(info.param).substr(0, 2); });

}  // namespace
