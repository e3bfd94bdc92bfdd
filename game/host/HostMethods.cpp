#include "game/host/HostMethods.h"

#include <cassert>

namespace {
// Defaults stand in for a missing host: no banner height means 50 units stay reserved, no
// video or interstitial is reported, consent is "not needed" (2) and services never report ready.
constexpr float DEFAULT_BANNER_RATIO = 50.0f;
constexpr int32_t DEFAULT_CONSENT_REGION_STATE = 2;

std::vector<HostMethod> buildTable() {
    using namespace host_method;
    using A = HostArgKind;
    using R = HostResultKind;
    return {
        {SEND_EVENT, A::TEXT, R::None, {}},
        {SEND_FB_EVENT, A::TEXT, R::None, {}},
        {SEND_ERROR_MSG, A::INT, R::None, {}},
        {SHOW_REWARDED_VIDEO, A::INT, R::None, {}},
        {VIDEO_REWARD_STATUS, A::None, R::BOOL, false},
        {VIDEO_REWARD_STATUS_ON_BOARD, A::None, R::BOOL, false},
        {CAN_SHOW_VIDEO_ON_BOARD, A::None, R::BOOL, false},
        {BANNER_RATIO, A::None, R::FLOAT, DEFAULT_BANNER_RATIO},
        {IS_BANNER_SHOWING, A::None, R::BOOL, false},
        {SHOW_BANNER, A::None, R::None, {}},
        {START_BANNER, A::None, R::None, {}},
        {HIDE_BANNER, A::None, R::None, {}},
        {SHOW_INTERSTITIAL, A::None, R::BOOL, false},
        {SHOW_INTERSTITIAL_ALWAYS, A::None, R::BOOL, false},
        {RATE_APP, A::None, R::None, {}},
        {VISIT_PRIVACY, A::None, R::None, {}},
        {SHOW_PRIVACY_DIALOG, A::None, R::None, {}},
        {CONSENT_REGION_STATE, A::None, R::INT, DEFAULT_CONSENT_REGION_STATE},
        {FINISHED_INIT, A::None, R::BOOL, false},
        {N_CONS_STATE, A::None, R::BOOL, true},
        {INIT_SERVICES, A::None, R::None, {}},
        {REQUEST_REGION, A::None, R::None, {}},
        {CALL_PROMO, A::None, R::None, {}},
        {SHOW_LEADERBOARDS, A::None, R::None, {}},
    };
}
}  // namespace

const std::vector<HostMethod>& HostMethods::all() {
    static const std::vector<HostMethod> TABLE = buildTable();
    return TABLE;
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
    static const HostMethod UNKNOWN{"", HostArgKind::None, HostResultKind::None, {}};
    return m ? *m : UNKNOWN;
}
