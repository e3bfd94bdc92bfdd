#pragma once
// The catalogue's only doorway to translated texts, so that names and subtitles are looked up
// the same way everywhere (plain key, or key formatted with numbers and letters).
#include <string>

/// Translated text of `key`.
std::string catalogueText(const std::string& key);
/// Translated text of `key` formatted with one number.
std::string catalogueText(const std::string& key, int n);
/// Translated text of `key` formatted with two numbers.
std::string catalogueText(const std::string& key, int a, int b);
/// Translated text of `key` formatted with a number and then a letter.
std::string catalogueText(const std::string& key, int n, char c);
/// Translated text of `key` formatted with one letter.
std::string catalogueText(const std::string& key, char c);
