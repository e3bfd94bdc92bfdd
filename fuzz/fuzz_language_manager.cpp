// The language manager over a damaged language file, loaded the way the game loads it: every
// text the game asks for, plain and formatted with the arguments the game passes, and every
// key the file holds through each lookup. A text from a file is never a printf format unchecked.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzWorkFolder.h"
#include "game/i18n/LanguageManager.h"
#include "game/i18n/LanguageTable.h"

namespace {
constexpr const char* kPlainKeys[] = {"Score",  "Best",        "Game Over", "Level Up!",
                                      "quorla", "INVALID_KEY", ""};
constexpr const char* kNumberKeys[] = {"# Pieces", "# Mania", "# to unlock",
                                       "Reach # points to get the next crown"};
constexpr const char* kLetterKeys[] = {"Triangles C", "Double C", "Square Board C"};
constexpr const char* kRangeKey = "#-# Pieces";
constexpr const char* kAngleKey = "# Dregrees C";

void askEverything(const LanguageManager& m, const std::string& key) {
    m.getStringForKey(key);
    m.getStringForKeys(key, INT_MIN);
    m.getStringForKeys(key, INT_MAX, -1);
    m.getStringForKeys(key, 45, 'B');
    m.getStringForKeys(key, '\0');
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzsupport::WorkFolder::get("fuzz_language_manager").write("en.json", text);
    LanguageManager manager;
    manager.loadForLanguage("en");

    for (const char* key : kPlainKeys) {
        manager.getStringForKey(key);
    }
    for (const char* key : kNumberKeys) {
        manager.getStringForKeys(key, 7);
    }
    for (const char* key : kLetterKeys) {
        manager.getStringForKeys(key, 'A');
    }
    manager.getStringForKeys(kRangeKey, 15, 18);
    manager.getStringForKeys(kAngleKey, 45, 'A');

    // The same file read as a table gives the keys it holds.
    const LanguageTable table = LanguageTable::fromText(text);
    for (const LanguageTable::Entry& entry : table.entries()) {
        askEverything(manager, entry.key);
    }
    return 0;
}
