#include "game/host/ZelInterface.h"

#include <cmath>
#include <limits>

#include "game/host/HostMethods.h"

namespace {
constexpr char kGameOverEvent[] = "com.kv.tten.gameover";
constexpr char kOnMapEvent[] = "com.kv.tten.on_map";

// Truncates toward zero. Converting a float that no int can hold is undefined, so NaN and
// infinities give the no-host height and huge ratios are clamped.
int bannerHeightFromRatio(float ratio) {
    constexpr float kIntLimit = 2147483648.0f;  // 2^31, exactly representable
    if (!std::isfinite(ratio)) {
        return ZelInterface::kBannerHeightWithoutHost;
    }
    if (ratio >= kIntLimit) {
        return std::numeric_limits<int>::max();
    }
    if (ratio < -kIntLimit) {
        return std::numeric_limits<int>::min();
    }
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

bool ZelInterface::askBool(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::Bool);
    const HostValue& answer = value ? *value : m.fallback;
    return std::holds_alternative<bool>(answer) && std::get<bool>(answer);
}

int ZelInterface::askInt(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::Int);
    const HostValue& answer = value ? *value : m.fallback;
    return std::holds_alternative<int32_t>(answer) ? std::get<int32_t>(answer) : 0;
}

float ZelInterface::askFloat(const char* method) {
    const HostMethod& m = HostMethods::get(method);
    auto value = hostRegistry().call(method, HostResultKind::Float);
    const HostValue& answer = value ? *value : m.fallback;
    return std::holds_alternative<float>(answer) ? std::get<float>(answer) : 0.0f;
}

void ZelInterface::sendEvent(const std::string& name) {
    callVoid(host_method::kSendEvent, HostArg::ofText(name));
}

void ZelInterface::sendFBEvent(const std::string& name) {
    callVoid(host_method::kSendFBEvent, HostArg::ofText(name));
}

void ZelInterface::send1010GameDoneEvent() {
    sendEvent(kGameOverEvent);
    sendEvent(kOnMapEvent);
}

void ZelInterface::sent1010Score(int) {}

void ZelInterface::sendPlayerLevel(int) {}

void ZelInterface::sendErrorMSG(int code) {
    callVoid(host_method::kSendErrorMsg, HostArg::ofInt(code));
}

void ZelInterface::callShowVideo(int placement) {
    callVoid(host_method::kShowRewardedVideo, HostArg::ofInt(placement));
}

bool ZelInterface::getVideoReward() { return askBool(host_method::kVideoRewardStatus); }

bool ZelInterface::getVideoRewardOnBoard() {
    return askBool(host_method::kVideoRewardStatusOnBoard);
}

bool ZelInterface::canShowVideoAdsOnBoard() { return askBool(host_method::kCanShowVideoOnBoard); }

bool ZelInterface::canShowAds() { return getInstance()->canShowAds_; }

void ZelInterface::setCanShowAds(bool allowed) { getInstance()->canShowAds_ = allowed; }

int ZelInterface::getBannerHeight() {
    if (!canShowAds()) {
        return kBannerHeightWithoutHost;
    }
    return bannerHeightFromRatio(askFloat(host_method::kBannerRatio));
}

bool ZelInterface::isBannerShowing() { return askBool(host_method::kIsBannerShowing); }

void ZelInterface::showBanner() {
    if (!canShowAds()) {
        return;
    }
    callVoid(host_method::kShowBanner);
}

void ZelInterface::startBanner() { callVoid(host_method::kStartBanner); }

void ZelInterface::hideBanner() { callVoid(host_method::kHideBanner); }

bool ZelInterface::showInstertial() {
    if (!canShowAds()) {
        return false;
    }
    return askBool(host_method::kShowInterstitial);
}

bool ZelInterface::showInstertialAllways() {
    if (!canShowAds()) {
        return false;
    }
    return askBool(host_method::kShowInterstitialAlways);
}

void ZelInterface::rateApp() { callVoid(host_method::kRateApp); }

void ZelInterface::showPrivacyInfo() { callVoid(host_method::kVisitPrivacy); }

void ZelInterface::showPrivacyDialog() { callVoid(host_method::kShowPrivacyDialog); }

int ZelInterface::geteucheckstate() { return askInt(host_method::kConsentRegionState); }

bool ZelInterface::isConInitDone() { return askBool(host_method::kFinishedInit); }

bool ZelInterface::getNConsState() { return askBool(host_method::kNConsState); }

void ZelInterface::initAndroidStuff() { callVoid(host_method::kInitServices); }

void ZelInterface::requesteu() { callVoid(host_method::kRequestRegion); }

void ZelInterface::callPromo() { callVoid(host_method::kCallPromo); }

void ZelInterface::callShowLeaderboards() { callVoid(host_method::kShowLeaderboards); }

void ZelInterface::showNativeAd() {}

void ZelInterface::hideNativeAd() {}
