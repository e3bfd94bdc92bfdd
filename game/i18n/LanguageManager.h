#pragma once
// Every text the game shows, looked up by its English wording in the language file chosen from
// the device language at first use. Missing texts read "INVALID_KEY"; the language never
// changes while the game runs.
#include <initializer_list>
#include <string>

#include "game/i18n/LanguageFormatter.h"
#include "game/i18n/LanguageTable.h"

class LanguageManager {
public:
    /// What every lookup answers for a key the file lacks (or cannot be formatted).
    static constexpr const char* kInvalidKey = "INVALID_KEY";

    /// The one instance, loaded for engine::deviceLanguage() at the first call.
    static LanguageManager* getInstance();

    /// The language file for a two-letter code ("fr" -> "fr.json"; unlisted codes -> "en.json").
    static std::string fileNameForLanguage(const std::string& code);

    /// An instance without texts: every lookup answers "INVALID_KEY" until it is loaded.
    LanguageManager() = default;

    /// Loads the file of `code` through the engine's file access (tests use their own instance).
    void loadForLanguage(const std::string& code);
    /// Name of the file loaded last ("" before loading).
    const std::string& fileName() const { return fileName_; }

    /// The text of `key`, valid for the life of this instance; "INVALID_KEY" when missing.
    const std::string& getStringForKey(const std::string& key) const;
    /// The text of `key` with one number filled in; "INVALID_KEY" when missing or mismatched.
    std::string getStringForKeys(const std::string& key, int n) const;
    /// The text of `key` with two numbers filled in, `a` first.
    std::string getStringForKeys(const std::string& key, int a, int b) const;
    /// The text of `key` with a number, then a letter filled in.
    std::string getStringForKeys(const std::string& key, int n, char c) const;
    /// The text of `key` with one letter filled in.
    std::string getStringForKeys(const std::string& key, char c) const;

private:
    const LanguageTable::Entry* findText(const std::string& key) const;
    std::string formatKey(const std::string& key, std::initializer_list<FormatArg> args) const;

    LanguageTable table_;
    std::string fileName_;
};
