// The host bridge: each operation calls its host method with its argument, answers the host's
// result, and falls back to its default when the host lacks the method.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "game/host/FakeHost.h"
#include "game/host/HostMethods.h"
#include "game/host/ZelInterface.h"

namespace {

using Z = ZelInterface;

// The registry and the ads permission are reached through static calls and so outlive a single
// test. Both are reset before and after each one, so no test sees what another left behind. After
// SetUp the registry is empty, and a test that wants a host calls installFake() itself.
class ZelInterfaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Z::hostRegistry().clear();
        Z::setCanShowAds(true);
    }
    void TearDown() override {
        Z::hostRegistry().clear();
        Z::setCanShowAds(true);
    }
    void installFake() { fake.install(Z::hostRegistry()); }

    // TearDown empties the shared registry before this member is destroyed, so no handler of the
    // fake stays registered after the fake is gone.
    FakeHost fake;
};

TEST_F(ZelInterfaceTest, WithoutHostEveryQueryGivesItsDefault) {
    EXPECT_FALSE(Z::getVideoReward());
    EXPECT_FALSE(Z::getVideoRewardOnBoard());
    EXPECT_FALSE(Z::canShowVideoAdsOnBoard());
    EXPECT_FALSE(Z::isBannerShowing());
    EXPECT_FALSE(Z::showInstertial());
    EXPECT_FALSE(Z::showInstertialAllways());
    EXPECT_FALSE(Z::isConInitDone());
    // Not every default is false or zero: this one is true, the next is 2 and the banner height is
    // 50.
    EXPECT_TRUE(Z::getNConsState());
    EXPECT_EQ(Z::geteucheckstate(), 2);
    EXPECT_EQ(Z::getBannerHeight(), 50);
    // This true comes from the flag set in SetUp, not from a host default.
    EXPECT_TRUE(Z::canShowAds());
    // Operations without result simply do nothing.
    Z::sendEvent("x");
    Z::send1010GameDoneEvent();
    Z::callShowVideo(1);
    Z::rateApp();
    Z::callPromo();
}

TEST_F(ZelInterfaceTest, WithAdsForbiddenBannerAndInterstitialsNeverAskTheHost) {
    installFake();
    // The answers differ from what is expected while ads are forbidden (120 against 50, true
    // against false), so a value taken from the host would show at once.
    fake.setAnswers(host_method::BANNER_RATIO, {HostValue{120.0f}});
    fake.setAnswers(host_method::SHOW_INTERSTITIAL, {HostValue{true}});
    fake.setAnswers(host_method::SHOW_INTERSTITIAL_ALWAYS, {HostValue{true}});
    Z::setCanShowAds(false);
    EXPECT_FALSE(Z::canShowAds());
    EXPECT_EQ(Z::getBannerHeight(), 50);
    Z::showBanner();
    EXPECT_FALSE(Z::showInstertial());
    EXPECT_FALSE(Z::showInstertialAllways());
    // An empty call list proves that the flag is checked before the host is called, not that the
    // host's answer is thrown away afterwards.
    EXPECT_TRUE(fake.calls().empty());

    // With the same answers still in place, lifting the ban lets them through, so it was the flag
    // that held them back.
    Z::setCanShowAds(true);
    EXPECT_EQ(Z::getBannerHeight(), 120);
    EXPECT_TRUE(Z::showInstertial());
    EXPECT_TRUE(Z::showInstertialAllways());
    Z::showBanner();
    // The count is 1 and not 2: the showBanner() made while ads were forbidden is neither recorded
    // nor made up for later.
    EXPECT_EQ(fake.callCount(host_method::SHOW_BANNER), 1);
}

// The rows tell truncation from its neighbours: rounding would turn 49.9 into 50, and flooring
// would turn -3.7 into -4. Converting a float outside the range of int is undefined in C++, so
// such ratios need handling before the cast. NaN and infinity give 50, while the finite 1e20 is
// held at INT_MAX.
TEST_F(ZelInterfaceTest, BannerRatioIsTruncatedTowardZero) {
    installFake();
    const std::pair<float, int> cases[] = {
        {49.9f, 49},
        {0.0f, 0},
        {0.99f, 0},
        {-3.7f, -3},
        {std::nanf(""), 50},  // no int holds these: the no-host height stands in
        {std::numeric_limits<float>::infinity(), 50},
        {1e20f, INT_MAX},
    };
    for (const auto& [ratio, height] : cases) {
        fake.setAnswers(host_method::BANNER_RATIO, {HostValue{ratio}});
        EXPECT_EQ(Z::getBannerHeight(), height) << ratio;
    }
}

TEST_F(ZelInterfaceTest, GameDoneSendsGameOverThenOnMap) {
    installFake();
    Z::send1010GameDoneEvent();
    const std::vector<FakeHost::Call> expected = {{"sendAEvent", "com.kv.tten.gameover"},
                                                  {"sendAEvent", "com.kv.tten.on_map"}};
    // Comparing the whole list fixes the order and also fails on an additional call.
    EXPECT_EQ(fake.calls(), expected);
}

TEST_F(ZelInterfaceTest, EachOperationCallsItsHostMethodWithItsArgument) {
    installFake();
    struct Case {
        // The lambdas drop their operation's result, so operations returning bool, int or nothing
        // fit in one table.
        std::function<void()> op;
        FakeHost::Call call;
    };
    // A numeric argument is expected as text (-7 becomes "-7") and a missing one as an empty
    // string. The banner and interstitial rows depend on SetUp having allowed ads, otherwise they
    // would record no call.
    const Case cases[] = {
        {[] { Z::sendEvent("Tangram.Home"); }, {"sendAEvent", "Tangram.Home"}},
        {[] { Z::sendFBEvent("session_time_60"); }, {"sendFBEvent", "session_time_60"}},
        {[] { Z::sendErrorMSG(-7); }, {"sendPOFErrorMsg", "-7"}},
        {[] { Z::callShowVideo(1); }, {"callShowRewardedVideo", "1"}},
        {[] { Z::getVideoReward(); }, {"getVideoRewardStatus", ""}},
        {[] { Z::getVideoRewardOnBoard(); }, {"getVideoRewardStatusOnBoard", ""}},
        {[] { Z::canShowVideoAdsOnBoard(); }, {"canShowVideoRewardedAdOnBoard", ""}},
        {[] { Z::getBannerHeight(); }, {"getBannerRatio", ""}},
        {[] { Z::isBannerShowing(); }, {"isBannerShowing", ""}},
        {[] { Z::showBanner(); }, {"showBanner", ""}},
        {[] { Z::startBanner(); }, {"startBanner", ""}},
        {[] { Z::hideBanner(); }, {"hideBanner", ""}},
        {[] { Z::showInstertial(); }, {"callShowInstertial", ""}},
        {[] { Z::showInstertialAllways(); }, {"callShowInstertialAll", ""}},
        {[] { Z::rateApp(); }, {"callRateApp", ""}},
        {[] { Z::showPrivacyInfo(); }, {"visitPrivacy", ""}},
        {[] { Z::showPrivacyDialog(); }, {"showPrivacyDialog", ""}},
        {[] { Z::geteucheckstate(); }, {"getEContUState", ""}},
        {[] { Z::isConInitDone(); }, {"finishedInit", ""}},
        {[] { Z::getNConsState(); }, {"getNConsState", ""}},
        {[] { Z::initAndroidStuff(); }, {"initTheAndroidStuff", ""}},
        {[] { Z::requesteu(); }, {"requesteu", ""}},
        {[] { Z::callPromo(); }, {"callPromo", ""}},
        {[] { Z::callShowLeaderboards(); }, {"callShowLeaderboards", ""}},
    };
    for (const Case& c : cases) {
        // Without this the calls of earlier rows would still be counted in the size check below.
        fake.clearCalls();
        c.op();
        // This has to stop the test on failure, because the next line reads element 0.
        ASSERT_EQ(fake.calls().size(), 1u) << c.call.method;
        EXPECT_EQ(fake.calls()[0], c.call);
    }
}

TEST_F(ZelInterfaceTest, IgnoredOperationsNeverReachTheHost) {
    // The fake is installed so that a call would be recorded; with an empty registry the final
    // check would prove nothing.
    installFake();
    Z::sent1010Score(900);
    Z::sendPlayerLevel(3);
    Z::showNativeAd();
    Z::hideNativeAd();
    Z::setCanShowAds(false);
    Z::canShowAds();
    EXPECT_TRUE(fake.calls().empty());
}

TEST_F(ZelInterfaceTest, HostAnswersAreUsedCallByCallAndTheLastRepeats) {
    installFake();
    fake.setAnswers(host_method::FINISHED_INIT,
                    {HostValue{false}, HostValue{false}, HostValue{true}});
    fake.setAnswers(host_method::CONSENT_REGION_STATE, {HostValue{0}, HostValue{1}});
    // A braced list is evaluated from left to right, so the elements hold the four calls in order.
    // Three answers serve four calls: false, false, true, then true again.
    const bool ready[] = {Z::isConInitDone(), Z::isConInitDone(), Z::isConInitDone(),
                          Z::isConInitDone()};
    EXPECT_FALSE(ready[0]);
    EXPECT_FALSE(ready[1]);
    EXPECT_TRUE(ready[2]);
    EXPECT_TRUE(ready[3]);
    EXPECT_EQ(Z::geteucheckstate(), 0);
    EXPECT_EQ(Z::geteucheckstate(), 1);
    EXPECT_EQ(Z::geteucheckstate(), 1);
}

TEST_F(ZelInterfaceTest, AMethodWithTheWrongSignatureCountsAsMissing) {
    auto& registry = Z::hostRegistry();
    // The 1 is not converted to true; the default false is answered instead.
    registry.addInt(host_method::FINISHED_INIT, [] { return 1; });      // should answer a bool
    // The default here is true, so the false expected below can only come from this handler.
    registry.addBool(host_method::N_CONS_STATE, [] { return false; });  // right signature
    // The declared kind fits and only the returned value does not, so the result has to be checked
    // after the call too. The query then answers its default, 2.
    registry.add(host_method::CONSENT_REGION_STATE, HostArgKind::None, HostResultKind::INT,
                 [](const HostArg&) { return HostValue{true}; });  // answers the wrong kind
    // FAIL() returns from the enclosing function, which works here because the lambda returns
    // nothing. It would fire if a handler without argument were called for a method that passes
    // text.
    registry.addVoid(host_method::SEND_EVENT, [] { FAIL() << "text argument expected"; });
    EXPECT_FALSE(Z::isConInitDone());
    EXPECT_FALSE(Z::getNConsState());
    EXPECT_EQ(Z::geteucheckstate(), 2);
    Z::sendEvent("x");
}

TEST(HostRegistryTest, AHandlerMayChangeTheRegistryDuringItsOwnCall) {
    HostRegistry registry;
    int calls = 0;
    registry.addBool("finishedInit", [&] {
        ++calls;
        // This drops the registry's entry while its handler is still running, so call() must keep
        // the handler alive itself until it returns.
        registry.clear();
        return true;
    });
    auto first = registry.call("finishedInit", HostResultKind::BOOL);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(std::get<bool>(*first));
    // The handler has removed itself, so the second call finds nothing and the counter stays at 1.
    EXPECT_FALSE(registry.call("finishedInit", HostResultKind::BOOL).has_value());
    EXPECT_EQ(calls, 1);
}

TEST(HostMethodsTest, NamesAreUniqueAndDefaultsMatchTheirResultKind) {
    std::set<std::string_view> names;
    for (const HostMethod& m : HostMethods::all()) {
        // insert() reports false in second when the name is already in the set.
        EXPECT_TRUE(names.insert(m.name).second) << m.name;
        // The fallback is answered in place of a host result, so it must hold the same kind of
        // value.
        EXPECT_EQ(hostResultKindOf(m.fallback), m.result) << m.name;
    }
    EXPECT_EQ(HostMethods::find("noSuchMethod"), nullptr);
}

}  // namespace
