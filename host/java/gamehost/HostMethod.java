package gamehost;

/** Every method the game calls on its host: exact name, argument, result and the answer a host gives when nothing is scripted. */
public enum HostMethod {
    SEND_A_EVENT("sendAEvent", Arg.TEXT, Result.NONE, null),
    SEND_FB_EVENT("sendFBEvent", Arg.TEXT, Result.NONE, null),
    SEND_POF_ERROR_MSG("sendPOFErrorMsg", Arg.INT, Result.NONE, null),
    CALL_SHOW_REWARDED_VIDEO("callShowRewardedVideo", Arg.INT, Result.NONE, null),
    GET_VIDEO_REWARD_STATUS("getVideoRewardStatus", Arg.NONE, Result.BOOL, false),
    GET_VIDEO_REWARD_STATUS_ON_BOARD("getVideoRewardStatusOnBoard", Arg.NONE, Result.BOOL, false),
    CAN_SHOW_VIDEO_REWARDED_AD_ON_BOARD("canShowVideoRewardedAdOnBoard", Arg.NONE, Result.BOOL, false),
    GET_BANNER_RATIO("getBannerRatio", Arg.NONE, Result.FLOAT, 50.0f),
    IS_BANNER_SHOWING("isBannerShowing", Arg.NONE, Result.BOOL, false),
    SHOW_BANNER("showBanner", Arg.NONE, Result.NONE, null),
    START_BANNER("startBanner", Arg.NONE, Result.NONE, null),
    HIDE_BANNER("hideBanner", Arg.NONE, Result.NONE, null),
    CALL_SHOW_INSTERTIAL("callShowInstertial", Arg.NONE, Result.BOOL, false),
    CALL_SHOW_INSTERTIAL_ALL("callShowInstertialAll", Arg.NONE, Result.BOOL, false),
    CALL_RATE_APP("callRateApp", Arg.NONE, Result.NONE, null),
    VISIT_PRIVACY("visitPrivacy", Arg.NONE, Result.NONE, null),
    SHOW_PRIVACY_DIALOG("showPrivacyDialog", Arg.NONE, Result.NONE, null),
    GET_E_CONT_U_STATE("getEContUState", Arg.NONE, Result.INT, 2),
    FINISHED_INIT("finishedInit", Arg.NONE, Result.BOOL, false),
    GET_N_CONS_STATE("getNConsState", Arg.NONE, Result.BOOL, true),
    INIT_THE_ANDROID_STUFF("initTheAndroidStuff", Arg.NONE, Result.NONE, null),
    REQUESTEU("requesteu", Arg.NONE, Result.NONE, null),
    CALL_PROMO("callPromo", Arg.NONE, Result.NONE, null),
    CALL_SHOW_LEADERBOARDS("callShowLeaderboards", Arg.NONE, Result.NONE, null);

    /** Kind of the single argument. */
    public enum Arg { NONE, TEXT, INT }

    /** Kind of the result. */
    public enum Result { NONE, BOOL, INT, FLOAT }

    public final String methodName;
    public final Arg arg;
    public final Result result;
    /** Boolean, Integer or Float by the result kind; null for a method without result. */
    public final Object fallback;

    HostMethod(String methodName, Arg arg, Result result, Object fallback) {
        this.methodName = methodName;
        this.arg = arg;
        this.result = result;
        this.fallback = fallback;
    }

    /** The method called {@code name}, or null. */
    public static HostMethod byName(String name) {
        for (HostMethod m : values()) {
            if (m.methodName.equals(name)) {
                return m;
            }
        }
        return null;
    }
}
