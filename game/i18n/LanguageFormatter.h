#pragma once
// Fills numbers and letters into a text from a language file. The text is data, not code: it is
// checked against the caller's arguments (integer conversions for numbers, character conversions
// for letters, "%%" for a percent sign, nothing else) before anything is formatted.
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// One argument of a formatting lookup: a number (%d, %i) or a letter (%c).
struct FormatArg {
    enum class Kind { NUMBER, LETTER };
    Kind kind = Kind::NUMBER;
    int number = 0;
    char letter = 0;

    static FormatArg ofNumber(int n) { return {Kind::NUMBER, n, 0}; }
    static FormatArg ofLetter(char c) { return {Kind::LETTER, 0, c}; }
};

class LanguageFormatter {
public:
    /// Widest field width or precision a text may ask for; wider ones are refused so that a
    /// language file cannot ask for huge texts.
    static constexpr int MAX_FIELD_WIDTH = 64;

    /// The argument kinds `pattern` takes, in order: 'd' for a number, 'c' for a letter.
    /// nullopt when it holds any other conversion (a string, a pointer, "%n", "*", a length
    /// modifier, positional arguments, a dangling '%', ...).
    static std::optional<std::string> conversionsOf(std::string_view pattern);

    /// `pattern` filled with `args` as printf would, never truncated; nullopt when its
    /// conversions do not match the arguments exactly in count and kind.
    static std::optional<std::string> format(std::string_view pattern,
                                             std::span<const FormatArg> args);
};
