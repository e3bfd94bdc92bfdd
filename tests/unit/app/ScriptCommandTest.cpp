/*
 * Feeds tables of text to the script line parser, the script line reader and the command line
 * parser, and checks both what they accept and what they refuse. A parsed script line has three
 * outcomes: a command, an error, or neither for a line with nothing to run. The reader works one
 * step earlier, cutting a stream into lines of bounded length.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/CommandLine.h"
#include "app/ScriptCommand.h"

TEST(ScriptCommand, ParsesEveryVerb) {
    struct Case {
        const char* line;
        ScriptVerb verb;
        float x1, y1, x2, y2, seconds;
        const char* path;
    };
    // Fields a verb does not use are expected to stay zero or empty. Resize passes its width and
    // height in x1 and y1, and the last number of drag lands in seconds.
    const Case cases[] = {
        {"wait 1.5", ScriptVerb::WAIT, 0, 0, 0, 0, 1.5f, ""},
        {"  tap 540 960   # centre", ScriptVerb::TAP, 540, 960, 0, 0, 0, ""},
        {"press 1 2", ScriptVerb::PRESS, 1, 2, 0, 0, 0, ""},
        {"move -3.5 4", ScriptVerb::MOVE, -3.5f, 4, 0, 0, 0, ""},
        {"release 5 6", ScriptVerb::RELEASE, 5, 6, 0, 0, 0, ""},
        {"drag 1 2 3 4 0.5", ScriptVerb::DRAG, 1, 2, 3, 4, 0.5f, ""},
        {"key back", ScriptVerb::KEY_BACK, 0, 0, 0, 0, 0, ""},
        {"shot out/a.png", ScriptVerb::SHOT, 0, 0, 0, 0, 0, "out/a.png"},
        {"dump -", ScriptVerb::DUMP, 0, 0, 0, 0, 0, "-"},
        {"background", ScriptVerb::BACKGROUND, 0, 0, 0, 0, 0, ""},
        {"foreground", ScriptVerb::FOREGROUND, 0, 0, 0, 0, 0, ""},
        {"resize 1920 1080", ScriptVerb::RESIZE, 1920, 1080, 0, 0, 0, ""},
        {"quit", ScriptVerb::QUIT, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ScriptParseResult r = parseScriptLine(c.line);
        // A blank line is ok too but has no command, so both checks must stop the test before the
        // optional is dereferenced.
        ASSERT_TRUE(r.ok()) << c.line << ": " << r.error;
        ASSERT_TRUE(r.command.has_value()) << c.line;
        EXPECT_EQ(r.command->verb, c.verb) << c.line;
        EXPECT_FLOAT_EQ(r.command->x1, c.x1) << c.line;
        EXPECT_FLOAT_EQ(r.command->y1, c.y1) << c.line;
        EXPECT_FLOAT_EQ(r.command->x2, c.x2) << c.line;
        EXPECT_FLOAT_EQ(r.command->y2, c.y2) << c.line;
        EXPECT_FLOAT_EQ(r.command->seconds, c.seconds) << c.line;
        EXPECT_EQ(r.command->path, c.path) << c.line;
    }
}

TEST(ScriptCommand, SkipsBlankAndCommentLinesAndRejectsMalformedOnes) {
    for (const char* blank : {"", "   ", "# just a comment", "\t# x"}) {
        const ScriptParseResult r = parseScriptLine(blank);
        EXPECT_TRUE(r.ok() && !r.command) << blank;
    }
    // Covers too few and too many arguments, trailing units, hexadecimal, nan and infinity, and
    // 1e300, which does not fit a float. The resize rows sit just outside the limits: 199 is
    // refused as too small and 16385 as too large.
    for (const char* bad : {"tap 10",           "tap 10 20 30",   "wait",
                            "wait -1",          "wait nan",       "wait 1e9",
                            "tap x y",          "drag 1 2 3 4",   "key home",
                            "jump 1 2",         "shot",           "tap 1e300 2",
                            "wait 2s",          "wait 0x10",      "wait inf",
                            "tap 0x1p3 2",      "resize 199 960", "resize 540 16385",
                            "resize 540.5 960", "resize 540"}) {
        EXPECT_FALSE(parseScriptLine(bad).ok()) << bad;
    }
}

// The huge word appears once as the verb and once as a coordinate, since the two are refused for
// different reasons. Either way the error stays below 200 characters and gives the word's length
// instead of its full text.
TEST(ScriptCommand, ErrorsQuoteOnlyTheStartOfAHugeWord) {
    const std::string huge(100000, 'z');
    for (const std::string& line : {huge, "tap " + huge + " 1"}) {
        const ScriptParseResult r = parseScriptLine(line);
        ASSERT_FALSE(r.ok());
        EXPECT_LT(r.error.size(), 200u) << r.error.substr(0, 200);
        EXPECT_NE(r.error.find("100000 characters"), std::string::npos) << r.error.substr(0, 200);
    }
}

TEST(ScriptCommand, ReadsLinesUpToTheLimitAndSkipsTheRestOfLongerOnes) {
    const std::string atLimit(MAX_SCRIPT_LINE_LENGTH, 'a');
    // Three times the limit, so a reader that merely cut the line at the limit would hand back the
    // remainder as further lines.
    const std::string beyond(MAX_SCRIPT_LINE_LENGTH * 3, 'b');
    std::istringstream in(atLimit + "\n" + beyond + "\nwait 1\nlast");
    std::string line;
    EXPECT_EQ(readScriptLine(in, line), ScriptLineRead::LINE);
    EXPECT_EQ(line, atLimit);
    EXPECT_EQ(readScriptLine(in, line), ScriptLineRead::TOO_LONG);
    // The read after TOO_LONG must start at the next real line, which shows that the rest of the
    // long one was consumed along with its newline.
    EXPECT_EQ(readScriptLine(in, line), ScriptLineRead::LINE);
    EXPECT_EQ(line, "wait 1");
    // The final line has no newline and still counts as a line; END comes only on the read after
    // it.
    EXPECT_EQ(readScriptLine(in, line), ScriptLineRead::LINE);
    EXPECT_EQ(line, "last");
    EXPECT_EQ(readScriptLine(in, line), ScriptLineRead::END);
}

TEST(CommandLine, ReadsOptionsAndRefusesBadOnes) {
    const char* good[] = {"prog",          "--window", "1536x2048", "--headless", "--lang", "de",
                          "--seed",        "7",        "--script",  "s.txt",      "--host", "fake",
                          "--host-script", "h.txt",    "--save",    "x.db"};
    // The parser takes char** as main receives it, hence the cast. The strings are literals, so
    // the parser must not write to them.
    const CommandLineResult r =
        parseCommandLine(static_cast<int>(std::size(good)), const_cast<char**>(good));
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_EQ(r.options.windowWidth, 1536);
    EXPECT_EQ(r.options.windowHeight, 2048);
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.fixedStep);  // implied by --script
    EXPECT_EQ(r.options.language, "de");
    EXPECT_TRUE(r.options.seedGiven);
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.host.host, "fake");
    EXPECT_EQ(r.options.host.fakeScriptPath, "h.txt");
    EXPECT_EQ(r.options.savePath, "x.db");

    // The numeric rows probe overflow: 4294967296 is 2^32, one more than a 32-bit seed can hold,
    // and 18446744073709551616 is 2^64, which must not wrap round to 0 in a 64-bit conversion.
    // Signs, leading spaces and hexadecimal are refused as well, and so is an option whose value
    // is missing.
    const std::vector<std::vector<const char*>> bad = {
        {"prog", "--window", "12"},
        {"prog", "--window", "0x10"},
        {"prog", "--lang", "deu"},
        {"prog", "--seed", "-1"},
        {"prog", "--frobnicate"},
        {"prog", "--script"},
        {"prog", "--window", "1x8192"},
        {"prog", "--window", "199x960"},
        {"prog", "--window", "540x16385"},
        {"prog", "--window", "+540x960"},
        {"prog", "--window", "99999999999999999999x960"},
        {"prog", "--seed", "4294967296"},
        {"prog", "--seed", "18446744073709551616"},
        {"prog", "--seed", " 5"},
        {"prog", "--seed", "0x10"},
    };
    for (const auto& argv : bad) {
        EXPECT_FALSE(
            parseCommandLine(static_cast<int>(argv.size()), const_cast<char**>(argv.data()))
                .error.empty())
            << argv[1] << ' ' << (argv.size() > 2 ? argv[2] : "");
    }
    // Both limits are inclusive for width and for height: 200 and 16384 pass here, while 199 and
    // 16385 fail above.
    for (const char* edge : {"200x16384", "16384x200"}) {
        const char* argv[] = {"prog", "--window", edge};
        EXPECT_TRUE(parseCommandLine(3, const_cast<char**>(argv)).error.empty()) << edge;
    }
}
