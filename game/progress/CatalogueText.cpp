/*
 * Forwards each lookup to the shared LanguageManager, whose first use loads the language file; a
 * failed lookup comes back as its marker text, and an int or char argument keeps its type on the
 * way.
 */
#include "game/progress/CatalogueText.h"

#include "game/i18n/LanguageManager.h"

std::string catalogueText(const std::string& key) {
    return LanguageManager::getInstance()->getStringForKey(key);
}

std::string catalogueText(const std::string& key, int n) {
    return LanguageManager::getInstance()->getStringForKeys(key, n);
}

std::string catalogueText(const std::string& key, int a, int b) {
    return LanguageManager::getInstance()->getStringForKeys(key, a, b);
}

std::string catalogueText(const std::string& key, int n, char c) {
    return LanguageManager::getInstance()->getStringForKeys(key, n, c);
}

std::string catalogueText(const std::string& key, char c) {
    return LanguageManager::getInstance()->getStringForKeys(key, c);
}
