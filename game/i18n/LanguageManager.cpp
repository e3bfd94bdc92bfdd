/*
 * Turns a text key into the wording of one loaded language file. loadForLanguage picks the file
 * name from the language code and replaces the table. Both kinds of lookup then go through
 * findText, which logs a missing or non-text entry and returns null; the plain lookup hands out
 * the stored string, while the formatted ones pass through formatKey and LanguageFormatter.
 * Failures end in the same marker text, so callers need no error handling.
 */
#include "game/i18n/LanguageManager.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {
constexpr char FALLBACK_FILE[] = "en.json";
constexpr size_t LANGUAGE_CODE_LENGTH = 2;

// Languages with a file of their own; every other code reads the English file.
constexpr std::array<std::pair<const char*, const char*>, 6> LANGUAGE_FILES = {{
    {"fr", "fr.json"},
    {"de", "de.json"},
    {"es", "es.json"},
    {"nl", "nl.json"},
    {"pl", "pl.json"},
    {"cs", "cs.json"},
}};

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when a status is added.
const char* statusText(LanguageTable::Status status) {
    switch (status) {
        case LanguageTable::Status::EMPTY:
            return "is missing or empty";
        case LanguageTable::Status::MALFORMED:
            return "is not valid JSON";
        case LanguageTable::Status::NOT_AN_OBJECT:
            return "does not hold one JSON object";
        case LanguageTable::Status::LOADED:
            break;
    }
    return "loaded";
}
}  // namespace

LanguageManager* LanguageManager::getInstance() {
    // Never destroyed: labels built during shutdown may still ask for texts.
    static LanguageManager* instance = [] {
        // The lambda runs only for the first call, so the device language is read once and later
        // calls return the loaded instance.
        auto* manager = new LanguageManager();
        manager->loadForLanguage(engine::deviceLanguage());
        return manager;
    }();
    return instance;
}

// Only the first two characters count, with ASCII capitals lowered: "DE-at" becomes "de" and
// selects de.json. An empty or one-letter code matches no row and falls through to the English
// file.
std::string LanguageManager::fileNameForLanguage(const std::string& code) {
    std::string prefix = code.substr(0, LANGUAGE_CODE_LENGTH);
    for (char& ch : prefix) {
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    for (const auto& [language, file] : LANGUAGE_FILES) {
        if (prefix == language) {
            return file;
        }
    }
    return FALLBACK_FILE;
}

void LanguageManager::loadForLanguage(const std::string& code) {
    // Set before reading, since the name is both the path to load and part of the log messages.
    // Loading replaces the old entries, so references obtained from earlier lookups must not be
    // used afterwards.
    fileName_ = fileNameForLanguage(code);
    table_ =
        LanguageTable::fromText(engine::FileUtils::getInstance()->getStringFromFile(fileName_));
    if (table_.status() != LanguageTable::Status::LOADED) {
        engine::logOnce("language.file." + fileName_, "Language file " + fileName_ + " " +
                                                          statusText(table_.status()) +
                                                          "; every text reads " + kInvalidKey);
    }
}

// The returned pointer refers into table_ and is valid until the next load. Null means the problem
// has been logged, here or while loading, so callers just substitute the marker.
const LanguageTable::Entry* LanguageManager::findText(const std::string& key) const {
    const LanguageTable::Entry* entry = table_.find(key);
    if (!entry) {
        // An unusable file was reported once already; its missing keys would only repeat that.
        if (table_.status() != LanguageTable::Status::LOADED) {
            return nullptr;
        }
        // The log id holds both file and key, so different missing keys are reported separately
        // while repeated lookups of one key are not.
        engine::logOnce("language.key." + fileName_ + "." + key,
                        "Language file " + fileName_ + " has no text for \"" + key + "\"");
        return nullptr;
    }
    if (!entry->isText) {
        engine::logOnce(
            "language.type." + fileName_ + "." + key,
            "Language file " + fileName_ + " holds a non-text value for \"" + key + "\"");
        return nullptr;
    }
    return entry;
}

const std::string& LanguageManager::getStringForKey(const std::string& key) const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string INVALID = kInvalidKey;
    const LanguageTable::Entry* entry = findText(key);
    return entry ? entry->value : INVALID;
}

std::string LanguageManager::formatKey(const std::string& key,
                                       std::initializer_list<FormatArg> args) const {
    const LanguageTable::Entry* entry = findText(key);
    if (!entry) {
        return kInvalidKey;
    }
    // Arguments are matched by position, so a translation must keep their order: a text with %c
    // before %d fails for a number followed by a letter.
    auto text = LanguageFormatter::format(entry->value,
                                          std::span<const FormatArg>(args.begin(), args.size()));
    if (!text) {
        engine::logOnce("language.format." + fileName_ + "." + key,
                        "Language file " + fileName_ + ": the text of \"" + key +
                            "\" does not fit its arguments");
        return kInvalidKey;
    }
    return *text;
}

// The overloads differ in how they tag arguments: an int becomes a NUMBER for %d and a char a
// LETTER for %c. A letter held in an int would therefore be refused by a %c text.
std::string LanguageManager::getStringForKeys(const std::string& key, int n) const {
    return formatKey(key, {FormatArg::ofNumber(n)});
}

std::string LanguageManager::getStringForKeys(const std::string& key, int a, int b) const {
    return formatKey(key, {FormatArg::ofNumber(a), FormatArg::ofNumber(b)});
}

std::string LanguageManager::getStringForKeys(const std::string& key, int n, char c) const {
    return formatKey(key, {FormatArg::ofNumber(n), FormatArg::ofLetter(c)});
}

std::string LanguageManager::getStringForKeys(const std::string& key, char c) const {
    return formatKey(key, {FormatArg::ofLetter(c)});
}
