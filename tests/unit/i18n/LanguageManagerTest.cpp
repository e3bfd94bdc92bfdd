// Choosing and reading a language file, and answering plain and formatted lookups, against
// small fixture files.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "game/i18n/LanguageManager.h"

namespace {

// Held as a std::string so that the comparisons below go by content.
const std::string INVALID = LanguageManager::kInvalidKey;

// Points the shared FileUtils at a fixture folder for one test and puts the search paths back
// afterwards. GoogleTest builds a new fixture object for each test, so the saved paths are those
// in force just before it.
class LanguageManagerTest : public ::testing::Test {
protected:
    void TearDown() override { engine::FileUtils::getInstance()->setSearchPaths(saved_); }

    // Replaces the whole search path list, so a file absent from the fixture folder is not found
    // in the usual places. The manager is loaded before it is returned, while that path is in
    // force.
    LanguageManager load(const std::string& folder, const std::string& language) {
        engine::FileUtils::getInstance()->setSearchPaths(
            {std::string(TC_TEST_DIR) + "/unit/i18n/fixtures/" + folder + "/"});
        LanguageManager manager;
        manager.loadForLanguage(language);
        return manager;
    }

private:
    // Filled by its initialiser when the fixture is built, before load() can change the paths.
    std::vector<std::string> saved_ = engine::FileUtils::getInstance()->getSearchPaths();
};

TEST(LanguageFileChoiceTest, ListedLanguagesHaveTheirFileAndEveryOtherReadsEnglish) {
    // "csx", "de_AT" and "PL" show that the first two letters decide and that case does not
    // matter. A code that is too short, such as "c", or not listed, such as "it", falls back to
    // English.
    const std::pair<const char*, const char*> cases[] = {
        {"cs", "cs.json"},    {"de", "de.json"}, {"es", "es.json"}, {"fr", "fr.json"},
        {"nl", "nl.json"},    {"pl", "pl.json"}, {"en", "en.json"}, {"it", "en.json"},
        {"ja", "en.json"},    {"", "en.json"},   {"c", "en.json"},  {"csx", "cs.json"},
        {"de_AT", "de.json"}, {"PL", "pl.json"},
    };
    for (const auto& [code, file] : cases) {
        EXPECT_EQ(LanguageManager::fileNameForLanguage(code), file) << code;
    }
}

TEST_F(LanguageManagerTest, PlainLookupAnswersTheFirstOccurrenceOrInvalidKey) {
    const LanguageManager lm = load("basic", "en");
    EXPECT_EQ(lm.getStringForKey("Yes"), "Yes");
    EXPECT_EQ(lm.getStringForKey("Twice"), "first");
    EXPECT_EQ(lm.getStringForKey("yes"), INVALID);  // case-sensitive
    EXPECT_EQ(lm.getStringForKey("Ye"), INVALID);   // whole key only
    EXPECT_EQ(lm.getStringForKey("INVALID_KEY"), INVALID);
    EXPECT_EQ(lm.getStringForKey("Not text"), INVALID);
    EXPECT_EQ(lm.getStringForKey("# Pieces"), "%d Pieces");  // plain lookups never format
}

TEST_F(LanguageManagerTest, PlainLookupTextStaysValidAcrossLaterLookups) {
    const LanguageManager lm = load("basic", "en");
    // The reference is held while a hundred formatted lookups run. If plain lookups answered from
    // a buffer shared with them, this text would be overwritten.
    const std::string& yes = lm.getStringForKey("Yes");
    for (int i = 0; i < 100; ++i) {
        lm.getStringForKeys("# Pieces", i);
    }
    // Comparing addresses shows that the same stored string is returned, not an equal copy.
    EXPECT_EQ(&yes, &lm.getStringForKey("Yes"));
    EXPECT_EQ(yes, "Yes");
}

TEST_F(LanguageManagerTest, FormattedLookupsFillTheirArgumentsInOrder) {
    const LanguageManager lm = load("basic", "en");
    // The C++ type of the argument settles its kind: the int 7 fills "%d", while the char 'B'
    // further down fills "%c".
    EXPECT_EQ(lm.getStringForKeys("# Pieces", 7), "7 Pieces");
    EXPECT_EQ(lm.getStringForKeys("#-# Pieces", 6, 8), "6-8 Pieces");
    EXPECT_EQ(lm.getStringForKeys("Triangles C", 'B'), "Triangles B");
    // The key has to match the odd spelling in the file; the displayed text comes from the value.
    EXPECT_EQ(lm.getStringForKeys("# Dregrees C", 45, 'A'), "45 Degrees A");
    // By printf's rules the sign must be doubled in the text: a single one before " done" would
    // read as the conversion "% d" and ask for a second number.
    EXPECT_EQ(lm.getStringForKeys("Percent", 50), "50% done");
    EXPECT_EQ(lm.getStringForKeys("Not in file", 7), INVALID);
}

TEST_F(LanguageManagerTest, TextsThatDoNotFitTheirArgumentsAnswerInvalidKey) {
    const LanguageManager lm = load("basic", "en");
    // The same text is tried with a number, a letter and two numbers, so no form of the call gets
    // it through.
    EXPECT_EQ(lm.getStringForKeys("Hostile", 1), INVALID);
    EXPECT_EQ(lm.getStringForKeys("Hostile", 'A'), INVALID);
    EXPECT_EQ(lm.getStringForKeys("Hostile", 1, 2), INVALID);
    EXPECT_EQ(lm.getStringForKeys("Wrong count", 3), INVALID);
    EXPECT_EQ(lm.getStringForKeys("# Pieces", 'A'), INVALID);
    // 66 is the ASCII code of 'B', but an int still does not fill a letter's place.
    EXPECT_EQ(lm.getStringForKeys("Triangles C", 66), INVALID);
    // "Yes" has no place for the number, and the lookup refuses instead of returning the text with
    // the argument dropped.
    EXPECT_EQ(lm.getStringForKeys("Yes", 1), INVALID);
    EXPECT_EQ(lm.getStringForKeys("Not text", 1), INVALID);
}

TEST_F(LanguageManagerTest, DeviceLanguageChoosesTheFile) {
    EXPECT_EQ(load("basic", "cs").getStringForKeys("# Pieces", 5), "5 dílků");
    EXPECT_EQ(load("basic", "it").getStringForKey("Yes"), "Yes");
    // fileName() tells which file was chosen, not which language was asked for.
    EXPECT_EQ(load("basic", "ja").fileName(), "en.json");
}

TEST_F(LanguageManagerTest, TextAfterTheLastClosingBraceIsIgnored) {
    const LanguageManager second = load("tail", "en");  // an unclosed second fragment
    EXPECT_EQ(second.getStringForKey("Yes"), "Yes");
    // The unclosed fragment falls after the last closing brace, so its keys must not be answered.
    EXPECT_EQ(second.getStringForKey("No"), INVALID);
    EXPECT_EQ(load("tail", "cs").getStringForKey("Yes"), "Ano");  // a stray character
}

TEST_F(LanguageManagerTest, UnusableFilesLeaveNoKeys) {
    const char* const languages[] = {
        "en",  // trailing comma: strict JSON refuses it
        "cs",  // top level is an array
        "de",  // no closing brace at all
        "fr",  // no such file
    };
    for (const char* language : languages) {
        const LanguageManager lm = load("broken", language);
        EXPECT_EQ(lm.getStringForKey("Yes"), INVALID) << language;
        EXPECT_EQ(lm.getStringForKeys("# Pieces", 3), INVALID) << language;
    }
}

TEST_F(LanguageManagerTest, AFaultyTextIsReportedToTheDeveloperLogOnlyOnce) {
    const LanguageManager lm = load("basic", "en");
    // The line count is shared by the whole process, so the test works with differences from this
    // point.
    const int before = engine::logLineCount();
    lm.getStringForKeys("Hostile", 1);
    lm.getStringForKey("Missing once");
    EXPECT_GE(engine::logLineCount() - before, 1);  // the missing key at least
    // The upper bound leaves room for one line about the faulty text, and the lower bound does not
    // demand it, since loading ran before the count was taken.
    EXPECT_LE(engine::logLineCount() - before, 2);
    const int reported = engine::logLineCount();
    for (int i = 0; i < 5; ++i) {
        lm.getStringForKeys("Hostile", 1);
        lm.getStringForKey("Missing once");
    }
    // Ten more lookups of the same two keys must add no line.
    EXPECT_EQ(engine::logLineCount(), reported);
}

TEST(LanguageManagerInstanceTest, AnUnloadedManagerAnswersInvalidKey) {
    // loadForLanguage() is not called here, so lookups must cope with a manager that has no texts
    // yet.
    const LanguageManager lm;
    EXPECT_EQ(lm.getStringForKey("Yes"), INVALID);
    EXPECT_EQ(lm.getStringForKeys("# Pieces", 1), INVALID);
}

}  // namespace

namespace {

// The only test of this program that touches the process-wide instance: it is loaded once.
TEST(LanguageManagerSingletonTest, LoadsTheDeviceLanguageOnceAtFirstUse) {
    auto* files = engine::FileUtils::getInstance();
    const auto saved = files->getSearchPaths();
    files->setSearchPaths({std::string(TC_TEST_DIR) + "/unit/i18n/fixtures/basic/"});
    engine::setDeviceLanguageOverride("cs");
    // The override has to be in place before this call, because the first use reads the device
    // language. An earlier getInstance() in the same process would fix the language too soon.
    LanguageManager* lm = LanguageManager::getInstance();
    engine::setDeviceLanguageOverride("de");
    // Changing the override to "de" must neither build a new instance nor reload the texts. These
    // checks are EXPECTs, which carry on after a failure, so the search paths are still restored
    // at the end.
    EXPECT_EQ(LanguageManager::getInstance(), lm);
    EXPECT_EQ(lm->fileName(), "cs.json");
    EXPECT_EQ(lm->getStringForKey("Yes"), "Ano");
    engine::setDeviceLanguageOverride("");
    files->setSearchPaths(saved);
}

}  // namespace
