#include "game/progress/CatalogueText.h"

// Until the language manager is wired in, texts are the keys themselves.

std::string catalogueText(const std::string& key) { return key; }

std::string catalogueText(const std::string& key, int) { return key; }

std::string catalogueText(const std::string& key, int, int) { return key; }

std::string catalogueText(const std::string& key, int, char) { return key; }

std::string catalogueText(const std::string& key, char) { return key; }
