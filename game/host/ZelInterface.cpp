/*
 * Offers the game static calls and turns them into registry lookups by method name. Questions go
 * through askBool(), askInt() or askFloat(), which use the host's answer or else the default from
 * the method table; commands go through callVoid(), which ignores whether anything answered. One
 * instance, created on first use, holds the registry and the permission to show ads. That
 * permission is tested before the host is asked, but only in some of the ad calls.
 */
#include "game/host/ZelInterface.h"

#include <cmath>
#include <limits>

#include "game/host/HostMethods.h"

namespace {
constexpr char GAME_OVER_EVENT[] = "com.kv.tten.gameover";
constexpr char ON_MAP_EVENT[] = "com.kv.tten.on_map";

// Truncates toward zero. Converting a float that no int can hold is undefined, so NaN and
// infinities give the no-host height and huge ratios are clamped.
int bannerHeightFromRatio(float ratio) {
    constexpr float INT_LIMIT = 2147483648.0f;  // 2^31, exactly representable
    if (!std::isfinite(ratio)) {
        return ZelInterface::BANNER_HEIGHT_WITHOUT_HOST;
    }
    // The limit itself is already one above the largest int, hence ">=" here.
    if (ratio >= INT_LIMIT) {
        return std::numeric_limits<int>::max();
    }
    // Exactly -2^31 still fits an int, hence the strict comparison.
    if (ratio < -INT_LIMIT) {
        return std::numeric_limits<int>::min();
    }
    // Within range the fraction is cut off: 50.9 gives 50 and -0.5 gives 0.
    return static_cast<int>(ratio);
}
}  // namespace

ZelInterface* ZelInterface::getInstance() {
    // Never destroyed: scenes may still ask the host while the process shuts down.
    static ZelInterface* instance = new ZelInterface();
    return instance;
}

HostRegistry& ZelInterface::hostRegistry() { return getInstance()->registry_; }

void ZelInterface::callVoid(const char* method, const HostArg& arg) {
    hostRegistry().call(method, HostResultKind::None, arg);
}

// The name must be in the method table, or HostMethods::get() asserts; with asserts off its
// placeholder has an empty fallback and the answer becomes false.
bool ZelInterface::askBool(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::BOOL);
    // Binds to the optional's content or to the table entry without copying, so "value" has to
    // outlive "answer".
    const HostValue& answer = value ? *value : m.fallback;
    return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

int ZelInterface::askInt(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::INT);
    const HostValue& answer = value ? *value : m.fallback;
    // Zero appears only when the fallback is not an int; a silent host normally gives the table's
    // default.
    return std::holds_alternative<int32_t>(answer) ? std::get<int32_t>(answer) : 0;
}

float ZelInterface::askFloat(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::FLOAT);
    const HostValue& answer = value ? *value : m.fallback;
    return std::holds_alternative<float>(answer) ? std::get<float>(answer) : 0.0f;
}

void ZelInterface::sendEvent(const std::string& name) {
    callVoid(host_method::SEND_EVENT, HostArg::ofText(name));
}

void ZelInterface::sendFBEvent(const std::string& name) {
    callVoid(host_method::SEND_FB_EVENT, HostArg::ofText(name));
}

void ZelInterface::send1010GameDoneEvent() {
    // The host receives two separate events, the game-over one first.
    sendEvent(GAME_OVER_EVENT);
    sendEvent(ON_MAP_EVENT);
}

void ZelInterface::sent1010Score(int) {}

void ZelInterface::sendPlayerLevel(int) {}

void ZelInterface::sendErrorMSG(int code) {
    callVoid(host_method::SEND_ERROR_MSG, HostArg::ofInt(code));
}

// Passed on even when canShowAds() is false, unlike the interstitial calls.
void ZelInterface::callShowVideo(int placement) {
    callVoid(host_method::SHOW_REWARDED_VIDEO, HostArg::ofInt(placement));
}

bool ZelInterface::getVideoReward() { return askBool(host_method::VIDEO_REWARD_STATUS); }

bool ZelInterface::getVideoRewardOnBoard() {
    return askBool(host_method::VIDEO_REWARD_STATUS_ON_BOARD);
}

bool ZelInterface::canShowVideoAdsOnBoard() {
    return askBool(host_method::CAN_SHOW_VIDEO_ON_BOARD);
}

bool ZelInterface::canShowAds() { return getInstance()->canShowAds_; }

void ZelInterface::setCanShowAds(bool allowed) { getInstance()->canShowAds_ = allowed; }

int ZelInterface::getBannerHeight() {
    // With ads off the host is not asked at all, so its ratio has no effect on the height.
    if (!canShowAds()) {
        return BANNER_HEIGHT_WITHOUT_HOST;
    }
    // A host answer of 90.7 gives 90; with no matching handler the table's 50.0 gives 50.
    return bannerHeightFromRatio(askFloat(host_method::BANNER_RATIO));
}

bool ZelInterface::isBannerShowing() { return askBool(host_method::IS_BANNER_SHOWING); }

void ZelInterface::showBanner() {
    // Only showing is blocked. startBanner() and hideBanner() skip this test, so a banner can
    // still be hidden after ads are switched off.
    if (!canShowAds()) {
        return;
    }
    callVoid(host_method::SHOW_BANNER);
}

void ZelInterface::startBanner() { callVoid(host_method::START_BANNER); }

void ZelInterface::hideBanner() { callVoid(host_method::HIDE_BANNER); }

bool ZelInterface::showInstertial() {
    // False can mean that ads are off, that no handler matched or that the host said no; the
    // caller cannot tell these apart.
    if (!canShowAds()) {
        return false;
    }
    return askBool(host_method::SHOW_INTERSTITIAL);
}

bool ZelInterface::showInstertialAllways() {
    if (!canShowAds()) {
        return false;
    }
    return askBool(host_method::SHOW_INTERSTITIAL_ALWAYS);
}

void ZelInterface::rateApp() { callVoid(host_method::RATE_APP); }

void ZelInterface::showPrivacyInfo() { callVoid(host_method::VISIT_PRIVACY); }

void ZelInterface::showPrivacyDialog() { callVoid(host_method::SHOW_PRIVACY_DIALOG); }

// Gives 2, the table's default, when the host has no matching handler.
int ZelInterface::geteucheckstate() { return askInt(host_method::CONSENT_REGION_STATE); }

// Stays false while no host answers, so code that waits for it keeps waiting.
bool ZelInterface::isConInitDone() { return askBool(host_method::FINISHED_INIT); }

// The one yes/no question whose default in the table is true, so a missing host counts as yes.
bool ZelInterface::getNConsState() { return askBool(host_method::N_CONS_STATE); }

void ZelInterface::initAndroidStuff() { callVoid(host_method::INIT_SERVICES); }

void ZelInterface::requesteu() { callVoid(host_method::REQUEST_REGION); }

void ZelInterface::callPromo() { callVoid(host_method::CALL_PROMO); }

void ZelInterface::callShowLeaderboards() { callVoid(host_method::SHOW_LEADERBOARDS); }

void ZelInterface::showNativeAd() {}

void ZelInterface::hideNativeAd() {}
