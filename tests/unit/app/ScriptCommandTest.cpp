#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "app/ScriptCommand.h"

TEST(ScriptCommand, ParsesEveryVerb) {
    struct Case { const char* line; ScriptVerb verb; float x1, y1, x2, y2, seconds; const char* path; };
    const Case cases[] = {
        {"wait 1.5", ScriptVerb::Wait, 0, 0, 0, 0, 1.5f, ""},
        {"  tap 540 960   # centre", ScriptVerb::Tap, 540, 960, 0, 0, 0, ""},
        {"press 1 2", ScriptVerb::Press, 1, 2, 0, 0, 0, ""},
        {"move -3.5 4", ScriptVerb::Move, -3.5f, 4, 0, 0, 0, ""},
        {"release 5 6", ScriptVerb::Release, 5, 6, 0, 0, 0, ""},
        {"drag 1 2 3 4 0.5", ScriptVerb::Drag, 1, 2, 3, 4, 0.5f, ""},
        {"key back", ScriptVerb::KeyBack, 0, 0, 0, 0, 0, ""},
        {"shot out/a.png", ScriptVerb::Shot, 0, 0, 0, 0, 0, "out/a.png"},
        {"dump -", ScriptVerb::Dump, 0, 0, 0, 0, 0, "-"},
        {"background", ScriptVerb::Background, 0, 0, 0, 0, 0, ""},
        {"foreground", ScriptVerb::Foreground, 0, 0, 0, 0, 0, ""},
        {"quit", ScriptVerb::Quit, 0, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ScriptParseResult r = parseScriptLine(c.line);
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
    for (const char* bad : {"tap 10", "tap 10 20 30", "wait", "wait -1", "wait nan", "wait 1e9", "tap x y",
                            "drag 1 2 3 4", "key home", "jump 1 2", "shot", "tap 1e300 2", "wait 2s"}) {
        EXPECT_FALSE(parseScriptLine(bad).ok()) << bad;
    }
}

TEST(CommandLine, ReadsOptionsAndRefusesBadOnes) {
    const char* good[] = {"prog", "--window", "1536x2048", "--headless", "--lang", "de", "--seed", "7",
                          "--script", "s.txt", "--host", "fake", "--host-script", "h.txt", "--save", "x.db"};
    const CommandLineResult r = parseCommandLine(static_cast<int>(std::size(good)), const_cast<char**>(good));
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

    const std::vector<std::vector<const char*>> bad = {
        {"prog", "--window", "12"}, {"prog", "--window", "0x10"}, {"prog", "--lang", "deu"},
        {"prog", "--seed", "-1"},   {"prog", "--frobnicate"},     {"prog", "--script"},
    };
    for (const auto& argv : bad) {
        EXPECT_FALSE(parseCommandLine(static_cast<int>(argv.size()), const_cast<char**>(argv.data())).error.empty())
            << argv[1];
    }
}
