#include "game/host/HostMethods.h"

#include <cassert>

namespace {
// Defaults stand in for a missing host: no banner height means 50 units stay reserved, no
// video or interstitial is reported, consent is "not needed" (2) and services never report ready.
constexpr float kDefaultBannerRatio = 50.0f;
constexpr int32_t kDefaultConsentRegionState = 2;

std::vector<HostMethod> buildTable() {
    using namespace host_method;
    using A = HostArgKind;
    using R = HostResultKind;
    return {
        {kSendEvent, A::Text, R::None, {}},
        {kSendFBEvent, A::Text, R::None, {}},
        {kSendErrorMsg, A::Int, R::None, {}},
        {kShowRewardedVideo, A::Int, R::None, {}},
        {kVideoRewardStatus, A::None, R::Bool, false},
        {kVideoRewardStatusOnBoard, A::None, R::Bool, false},
        {kCanShowVideoOnBoard, A::None, R::Bool, false},
        {kBannerRatio, A::None, R::Float, kDefaultBannerRatio},
        {kIsBannerShowing, A::None, R::Bool, false},
        {kShowBanner, A::None, R::None, {}},
        {kStartBanner, A::None, R::None, {}},
        {kHideBanner, A::None, R::None, {}},
        {kShowInterstitial, A::None, R::Bool, false},
        {kShowInterstitialAlways, A::None, R::Bool, false},
        {kRateApp, A::None, R::None, {}},
        {kVisitPrivacy, A::None, R::None, {}},
        {kShowPrivacyDialog, A::None, R::None, {}},
        {kConsentRegionState, A::None, R::Int, kDefaultConsentRegionState},
        {kFinishedInit, A::None, R::Bool, false},
        {kNConsState, A::None, R::Bool, true},
        {kInitServices, A::None, R::None, {}},
        {kRequestRegion, A::None, R::None, {}},
        {kCallPromo, A::None, R::None, {}},
        {kShowLeaderboards, A::None, R::None, {}},
    };
}
}  // namespace

const std::vector<HostMethod>& HostMethods::all() {
    static const std::vector<HostMethod> table = buildTable();
    return table;
}

const HostMethod* HostMethods::find(std::string_view name) {
    for (const HostMethod& m : all()) {
        if (m.name == name) {
            return &m;
        }
    }
    return nullptr;
}

const HostMethod& HostMethods::get(std::string_view name) {
    const HostMethod* m = find(name);
    assert(m && "unknown host method");
    // Release builds fall back to a method without result, so an unknown name calls nothing
    // that could answer.
    static const HostMethod unknown{"", HostArgKind::None, HostResultKind::None, {}};
    return m ? *m : unknown;
}
