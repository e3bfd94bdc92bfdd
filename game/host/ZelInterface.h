#pragma once
// The single doorway from the game to its host application (ads, analytics, rating and privacy
// pages, consent machinery, cross-promotion). Every operation calls one host method by name
// through the registry the front end filled; a missing method gives the operation's default.
#include <string>

#include "game/host/HostRegistry.h"

class ZelInterface {
public:
    /// The process-wide bridge, made on first use and never destroyed.
    static ZelInterface* getInstance();

    /// The methods the current host offers; front ends and tests fill it.
    static HostRegistry& hostRegistry();

    /// Banner height in design units reserved while ads may not be shown or the host is silent.
    static constexpr int BANNER_HEIGHT_WITHOUT_HOST = 50;

    /// Analytics event ("sendAEvent").
    static void sendEvent(const std::string& name);
    /// Second analytics channel ("sendFBEvent").
    static void sendFBEvent(const std::string& name);
    /// Sends "com.kv.tten.gameover", then "com.kv.tten.on_map".
    static void send1010GameDoneEvent();
    /// Accepted and ignored.
    static void sent1010Score(int score);
    /// Accepted and ignored.
    static void sendPlayerLevel(int level);
    /// Error report by code ("sendPOFErrorMsg").
    static void sendErrorMSG(int code);
    /// Asks the host to play a rewarded video ("callShowRewardedVideo"); the game uses placement 1.
    static void callShowVideo(int placement);
    /// True once per rewarded video finished since the last query; false without a host.
    static bool getVideoReward();
    /// The same for the in-game placement; false without a host.
    static bool getVideoRewardOnBoard();
    /// A rewarded video is ready to be offered in game; false without a host.
    static bool canShowVideoAdsOnBoard();
    /// The process-wide ads flag (true at start).
    static bool canShowAds();
    static void setCanShowAds(bool allowed);
    /// Banner height in design units: the host's ratio truncated toward zero; 50 without ads or
    /// host.
    static int getBannerHeight();
    static bool isBannerShowing();
    /// Skipped while ads may not be shown.
    static void showBanner();
    static void startBanner();
    static void hideBanner();
    /// True when the host showed an interstitial; false without asking while ads may not be shown.
    static bool showInstertial();
    /// As showInstertial, for the host's "always" interstitial.
    static bool showInstertialAllways();
    /// Opens the store rating page ("callRateApp").
    static void rateApp();
    /// Opens the privacy policy page ("visitPrivacy").
    static void showPrivacyInfo();
    /// The host's own privacy dialog.
    static void showPrivacyDialog();
    /// Consent-region state: 1 ask for consent, 2 not needed (also without a host), else undecided.
    static int geteucheckstate();
    /// The host finished initialising its consent and ad services; false without a host.
    static bool isConInitDone();
    /// True without a host.
    static bool getNConsState();
    /// Starts the host's services after consent ("initTheAndroidStuff").
    static void initAndroidStuff();
    /// Asks the host to run its consent-region request.
    static void requesteu();
    /// Opens the host's cross-promotion page ("callPromo").
    static void callPromo();
    /// Shows the host's leaderboards ("callShowLeaderboards"); a host without them ignores it.
    static void callShowLeaderboards();
    /// Accepted and ignored.
    static void showNativeAd();
    static void hideNativeAd();

private:
    ZelInterface() = default;

    static void callVoid(const char* method, const HostArg& arg = HostArg::none());
    static bool askBool(const char* method);
    static int askInt(const char* method);
    static float askFloat(const char* method);

    HostRegistry registry_;
    bool canShowAds_ = true;
};
