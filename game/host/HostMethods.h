#pragma once
// Every method the game may call on its host: exact name, signature and the answer the bridge
// uses when the host lacks it. One table, so the bridge, the desktop host and the fake host
// cannot disagree about a name or a default.
#include <string_view>
#include <vector>

#include "game/host/HostRegistry.h"

namespace host_method {
inline constexpr char SEND_EVENT[] = "sendAEvent";
inline constexpr char SEND_FB_EVENT[] = "sendFBEvent";
inline constexpr char SEND_ERROR_MSG[] = "sendPOFErrorMsg";
inline constexpr char SHOW_REWARDED_VIDEO[] = "callShowRewardedVideo";
inline constexpr char VIDEO_REWARD_STATUS[] = "getVideoRewardStatus";
inline constexpr char VIDEO_REWARD_STATUS_ON_BOARD[] = "getVideoRewardStatusOnBoard";
inline constexpr char CAN_SHOW_VIDEO_ON_BOARD[] = "canShowVideoRewardedAdOnBoard";
inline constexpr char BANNER_RATIO[] = "getBannerRatio";
inline constexpr char IS_BANNER_SHOWING[] = "isBannerShowing";
inline constexpr char SHOW_BANNER[] = "showBanner";
inline constexpr char START_BANNER[] = "startBanner";
inline constexpr char HIDE_BANNER[] = "hideBanner";
inline constexpr char SHOW_INTERSTITIAL[] = "callShowInstertial";
inline constexpr char SHOW_INTERSTITIAL_ALWAYS[] = "callShowInstertialAll";
inline constexpr char RATE_APP[] = "callRateApp";
inline constexpr char VISIT_PRIVACY[] = "visitPrivacy";
inline constexpr char SHOW_PRIVACY_DIALOG[] = "showPrivacyDialog";
inline constexpr char CONSENT_REGION_STATE[] = "getEContUState";
inline constexpr char FINISHED_INIT[] = "finishedInit";
inline constexpr char N_CONS_STATE[] = "getNConsState";
inline constexpr char INIT_SERVICES[] = "initTheAndroidStuff";
inline constexpr char REQUEST_REGION[] = "requesteu";
inline constexpr char CALL_PROMO[] = "callPromo";
inline constexpr char SHOW_LEADERBOARDS[] = "callShowLeaderboards";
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
