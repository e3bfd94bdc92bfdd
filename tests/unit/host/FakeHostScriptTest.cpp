// The fake host's script: typed answers per host method, and a clear report for every kind of
// malformed line.
#include <gtest/gtest.h>

#include "game/host/FakeHostScript.h"

namespace {

TEST(FakeHostScriptTest, ReadsTypedAnswersCommentsAndMissingMethods) {
    // The sample mixes CRLF and LF endings, a comment, a blank line, leading and trailing spaces
    // and a tab between answers; none of these may end up in a name or value.
    const std::string text =
        "# start-up waits two polls\r\n"
        "\n"
        "finishedInit: false false true\r\n"
        "  getEContUState :  0\t1  \n"
        "getBannerRatio: 49.9\n"
        "canShowVideoRewardedAdOnBoard: missing\n"
        "sendAEvent:\n";
    std::string error;
    auto script = FakeHostScript::parse(text, &error);
    ASSERT_TRUE(script.has_value()) << error;
    const std::vector<HostValue> ready = {HostValue{false}, HostValue{false}, HostValue{true}};
    EXPECT_EQ(script->answers.at("finishedInit"), ready);
    const std::vector<HostValue> region = {HostValue{int32_t{0}}, HostValue{int32_t{1}}};
    EXPECT_EQ(script->answers.at("getEContUState"), region);
    // std::get throws if the value is held as another type, so this checks that the answer was
    // stored as a float as well as its number.
    EXPECT_FLOAT_EQ(std::get<float>(script->answers.at("getBannerRatio").at(0)), 49.9f);
    EXPECT_TRUE(script->missing.count("canShowVideoRewardedAdOnBoard"));
    EXPECT_TRUE(script->answers.at("sendAEvent").empty());
    // A method marked missing goes into its own set and not into answers, which leaves
    // finishedInit, getEContUState, getBannerRatio and sendAEvent.
    EXPECT_EQ(script->answers.size(), 4u);
}

TEST(FakeHostScriptTest, AnEmptyScriptLeavesEveryMethodAtItsDefault) {
    auto script = FakeHostScript::parse("");
    ASSERT_TRUE(script.has_value());
    EXPECT_TRUE(script->answers.empty());
    EXPECT_TRUE(script->missing.empty());
}

TEST(FakeHostScriptTest, MalformedScriptsAreReportedWithTheirLine) {
    // Each pair is a script and a part of the message it must cause. The method decides which
    // answers are valid: 1 is refused for finishedInit though getEContUState takes it, and
    // 99999999999 does not fit an int32_t. Naming a method twice is an error even if one of the
    // two lines says missing.
    const std::pair<const char*, const char*> cases[] = {
        {"finishedInit true", "line 1: expected"},
        {"# ok\nfinishdInit: true", "line 2: unknown host method 'finishdInit'"},
        {"finishedInit: yes", "'yes' is not a valid answer"},
        {"finishedInit: 1", "'1' is not a valid answer"},
        {"getEContUState: 1.5", "'1.5' is not a valid answer"},
        {"getEContUState: 99999999999", "not a valid answer"},
        {"getEContUState: 0x10", "not a valid answer"},
        {"getBannerRatio: 49,9", "not a valid answer"},
        {"getBannerRatio: true", "not a valid answer"},
        {"sendAEvent: hello", "has no result to script"},
        {"finishedInit:", "needs at least one answer"},
        {"finishedInit: missing true", "'missing' is not a valid answer"},
        {"finishedInit: true\nfinishedInit: false",
         "line 2: host method 'finishedInit' is named twice"},
        {"finishedInit: missing\nfinishedInit: true", "named twice"},
        {": true", "unknown host method ''"},
    };
    for (const auto& [text, message] : cases) {
        // A fresh string for each case, so a message left by the case before cannot satisfy the
        // search.
        std::string error;
        EXPECT_FALSE(FakeHostScript::parse(text, &error).has_value()) << text;
        EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
    }
}

TEST(FakeHostScriptTest, AnUnreadableScriptFileIsReported) {
    std::string error;
    // The message has to name the path, so that a mistyped file name can be spotted.
    EXPECT_FALSE(FakeHostScript::load("/nonexistent/host.script", &error).has_value());
    EXPECT_NE(error.find("/nonexistent/host.script"), std::string::npos);
}

}  // namespace
