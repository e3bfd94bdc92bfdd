// Filling numbers and letters into texts from language files: printf's results for the
// conversions a language file may use, and a refusal for everything else.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <random>
#include <vector>

#include "game/i18n/LanguageFormatter.h"

namespace {

using F = FormatArg;

// Taking the vector by value lets each test write its arguments as a braced list. The result is
// empty when the formatter refuses, so comparing it with plain text also checks that it accepted.
std::optional<std::string> fmt(const char* pattern, std::vector<FormatArg> args) {
    return LanguageFormatter::format(pattern, args);
}

// The C library is the reference for every accepted directive.
struct PrintfCase {
    const char* pattern;
    int number;
};
TEST(LanguageFormatterTest, NumbersMatchPrintfForEveryAcceptedDirective) {
    // The trailing bar makes padding on the right visible. Two rows are easy to misread: "%.0d"
    // prints no digit at all for 0, leaving just "|", and in "%08.3d" the precision switches the
    // zero flag off, so 5 becomes five spaces and "005".
    const PrintfCase cases[] = {
        {"%d Pieces", 7}, {"%i", -42},     {"%5d|", 42},  {"%-5d|", 42},
        {"%05d", -42},    {"%+d", 3},      {"% d", 3},    {"%.3d", 7},
        {"%.0d|", 0},     {"%08.3d", 5},   {"%-+6d|", 9}, {"%d", INT_MIN},
        {"%d", INT_MAX},  {"100%% %d", 1}, {"%02d%%", 5}, {"%64d|", 1},
    };
    for (const auto& c : cases) {
        // The widest row needs 64 columns, a bar and the terminator, 66 characters in all.
        char expected[128];
        std::snprintf(expected, sizeof expected, c.pattern, c.number);
        EXPECT_EQ(fmt(c.pattern, {F::ofNumber(c.number)}), std::optional<std::string>(expected))
            << c.pattern;
    }
}

TEST(LanguageFormatterTest, LettersAndMixedArgumentsMatchPrintf) {
    char expected[64];
    std::snprintf(expected, sizeof expected, "Triangles %c", 'B');
    EXPECT_EQ(fmt("Triangles %c", {F::ofLetter('B')}), std::optional<std::string>(expected));
    // 'A' is padded on the left and 'B' on the right, which gives "[  A][B  ]".
    std::snprintf(expected, sizeof expected, "[%3c][%-3c]", 'A', 'B');
    EXPECT_EQ(fmt("[%3c][%-3c]", {F::ofLetter('A'), F::ofLetter('B')}),
              std::optional<std::string>(expected));
    std::snprintf(expected, sizeof expected, "%d Degrees %c", 45, 'A');
    EXPECT_EQ(fmt("%d Degrees %c", {F::ofNumber(45), F::ofLetter('A')}),
              std::optional<std::string>(expected));
    EXPECT_EQ(fmt("%d-%d Pieces", {F::ofNumber(6), F::ofNumber(8)}), "6-8 Pieces");
}

TEST(LanguageFormatterTest, TextOutsideConversionsIsCopiedByteForByte) {
    EXPECT_EQ(fmt("Zdobądź %d punktów", {F::ofNumber(500)}), "Zdobądź 500 punktów");
    const std::string longText(5000, 'x');
    EXPECT_EQ(fmt((longText + "%d").c_str(), {F::ofNumber(1)}), longText + "1");  // never cut
}

TEST(LanguageFormatterTest, RefusesEveryConversionOtherThanNumbersLettersAndPercent) {
    // The list mixes several reasons for refusal: letters that treat the argument as a pointer or
    // another type, length modifiers, "*" and "1$" that change which arguments are taken, and
    // texts that stop before a conversion letter. "%65d" and "%.65d" go one past the width of 64
    // accepted above, and 99999999999 does not fit in an int.
    const char* const hostile[] = {
        "%s",    "%s%s%n",        "%n",  "%p",  "%x",   "%u",   "%f",
        "%ld",   "%lc",           "%hd", "%*d", "%.*d", "%1$d", "%",
        "ab%",   "%5%",           "%0c", "%+c", "%.2c", "%#d",  "%65d",
        "%.65d", "%99999999999d", "%-",  "% ",
    };
    for (const char* p : hostile) {
        // The pattern has to fail here without arguments too, so a refusal cannot come merely from
        // arguments that do not match.
        EXPECT_EQ(LanguageFormatter::conversionsOf(p), std::nullopt) << p;
        EXPECT_EQ(fmt(p, {F::ofNumber(1)}), std::nullopt) << p;
    }
}

TEST(LanguageFormatterTest, RefusesTextsWhoseConversionsDoNotFitTheArguments) {
    EXPECT_EQ(fmt("%d %d", {F::ofNumber(1)}), std::nullopt);               // too few arguments
    EXPECT_EQ(fmt("%d", {F::ofNumber(1), F::ofNumber(2)}), std::nullopt);  // too many
    EXPECT_EQ(fmt("Pieces", {F::ofNumber(7)}), std::nullopt);              // number dropped
    // 65 is the ASCII code of 'A', yet a number is not taken for a letter.
    EXPECT_EQ(fmt("%c", {F::ofNumber(65)}), std::nullopt);                 // kind swapped
    EXPECT_EQ(fmt("%d", {F::ofLetter('A')}), std::nullopt);
    EXPECT_EQ(fmt("%c %d", {F::ofNumber(45), F::ofLetter('A')}), std::nullopt);  // order
}

// "%i" is reported as 'd' because both take a number. "%%" takes no argument and adds nothing, so
// an empty result means a valid text without arguments, while a refusal is nullopt.
TEST(LanguageFormatterTest, ConversionsOfListsArgumentKindsInOrder) {
    EXPECT_EQ(LanguageFormatter::conversionsOf("%d Grad %c"), "dc");
    EXPECT_EQ(LanguageFormatter::conversionsOf("%i-%02d"), "dd");
    EXPECT_EQ(LanguageFormatter::conversionsOf("100%%"), "");
    EXPECT_EQ(LanguageFormatter::conversionsOf(""), "");
}

// Random directives built from printf's whole alphabet: whatever the formatter accepts, it
// formats exactly as the C library does, and it never accepts anything beyond %d, %i, %c, %%.
TEST(LanguageFormatterTest, RandomPatternsAreRefusedOrFormattedLikePrintf) {
    // The percent sign stands four times among 33 characters, which makes conversions frequent
    // enough to test.
    const std::string alphabet = "%%%%-+ 0#.123456789*$hlLdicsnpxuf";
    std::mt19937 random(20261231);
    // Both bounds are inclusive, hence the size minus one.
    std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1), length(1, 8);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string pattern = "<";
        for (size_t n = length(random); n > 0; --n) {
            pattern += alphabet[pick(random)];
        }
        pattern += ">";
        const auto kinds = LanguageFormatter::conversionsOf(pattern);
        if (!kinds) {
            continue;
        }
        // This runs before the filter on size, so patterns with several conversions have their
        // kinds checked as well.
        for (char k : *kinds) {
            ASSERT_TRUE(k == 'd' || k == 'c') << pattern;
        }
        if (kinds->size() != 1) {
            continue;
        }
        ++accepted;
        char expected[256];
        std::optional<std::string> got;
        if ((*kinds)[0] == 'd') {
            // The random pattern itself goes to snprintf, so the kinds must be known first:
            // exactly one 'd' means that it consumes exactly one int.
            std::snprintf(expected, sizeof expected, pattern.c_str(), -1234);
            got = fmt(pattern.c_str(), {F::ofNumber(-1234)});
        } else {
            std::snprintf(expected, sizeof expected, pattern.c_str(), 'Q');
            got = fmt(pattern.c_str(), {F::ofLetter('Q')});
        }
        ASSERT_EQ(got, std::optional<std::string>(expected)) << pattern;
    }
    // Without this floor, a formatter that refused everything would pass the loop without a single
    // comparison.
    EXPECT_GT(accepted, 100);  // the generator does reach accepted directives
}

}  // namespace
