#pragma once
// Every method the game may call on its host: exact name, signature and the answer the bridge
// uses when the host lacks it. One table, so the bridge, the desktop host and the fake host
// cannot disagree about a name or a default.
#include <string_view>
#include <vector>

#include "game/host/HostRegistry.h"

namespace host_method {
inline constexpr char kSendEvent[] = "sendAEvent";
inline constexpr char kSendFBEvent[] = "sendFBEvent";
inline constexpr char kSendErrorMsg[] = "sendPOFErrorMsg";
inline constexpr char kShowRewardedVideo[] = "callShowRewardedVideo";
inline constexpr char kVideoRewardStatus[] = "getVideoRewardStatus";
inline constexpr char kVideoRewardStatusOnBoard[] = "getVideoRewardStatusOnBoard";
inline constexpr char kCanShowVideoOnBoard[] = "canShowVideoRewardedAdOnBoard";
inline constexpr char kBannerRatio[] = "getBannerRatio";
inline constexpr char kIsBannerShowing[] = "isBannerShowing";
inline constexpr char kShowBanner[] = "showBanner";
inline constexpr char kStartBanner[] = "startBanner";
inline constexpr char kHideBanner[] = "hideBanner";
inline constexpr char kShowInterstitial[] = "callShowInstertial";
inline constexpr char kShowInterstitialAlways[] = "callShowInstertialAll";
inline constexpr char kRateApp[] = "callRateApp";
inline constexpr char kVisitPrivacy[] = "visitPrivacy";
inline constexpr char kShowPrivacyDialog[] = "showPrivacyDialog";
inline constexpr char kConsentRegionState[] = "getEContUState";
inline constexpr char kFinishedInit[] = "finishedInit";
inline constexpr char kNConsState[] = "getNConsState";
inline constexpr char kInitServices[] = "initTheAndroidStuff";
inline constexpr char kRequestRegion[] = "requesteu";
inline constexpr char kCallPromo[] = "callPromo";
inline constexpr char kShowLeaderboards[] = "callShowLeaderboards";
}  // namespace host_method

/// One host method: its exact name, signature and the bridge's default answer.
struct HostMethod {
    std::string_view name;
    HostArgKind arg;
    HostResultKind result;
    HostValue fallback;
};

class HostMethods {
public:
    /// Every known host method, in a fixed order.
    static const std::vector<HostMethod>& all();
    /// The method called `name`; null when the game never calls such a method.
    static const HostMethod* find(std::string_view name);
    /// The method called `name`, which must be one of the constants above.
    static const HostMethod& get(std::string_view name);
};
