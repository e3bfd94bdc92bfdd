package gamehost;

/**
 * A host class that lacks some host methods (the banner ratio, the second analytics channel,
 * the interstitial and the privacy dialog): the bridge answers their defaults. The rest answers
 * as {@link ScriptedHost} does, from the same script and into the same log.
 */
public final class PartialHost {
    private PartialHost() {}

    public static void sendAEvent(String name) { ScriptedHost.sendAEvent(name); }
    public static void sendPOFErrorMsg(int code) { ScriptedHost.sendPOFErrorMsg(code); }
    public static void callShowRewardedVideo(int placement) { ScriptedHost.callShowRewardedVideo(placement); }
    public static boolean getVideoRewardStatus() { return ScriptedHost.getVideoRewardStatus(); }
    public static boolean getVideoRewardStatusOnBoard() { return ScriptedHost.getVideoRewardStatusOnBoard(); }
    public static boolean canShowVideoRewardedAdOnBoard() { return ScriptedHost.canShowVideoRewardedAdOnBoard(); }
    public static boolean isBannerShowing() { return ScriptedHost.isBannerShowing(); }
    public static void showBanner() { ScriptedHost.showBanner(); }
    public static void startBanner() { ScriptedHost.startBanner(); }
    public static void hideBanner() { ScriptedHost.hideBanner(); }
    public static boolean callShowInstertialAll() { return ScriptedHost.callShowInstertialAll(); }
    public static void callRateApp() { ScriptedHost.callRateApp(); }
    public static void visitPrivacy() { ScriptedHost.visitPrivacy(); }
    public static int getEContUState() { return ScriptedHost.getEContUState(); }
    public static boolean finishedInit() { return ScriptedHost.finishedInit(); }
    public static boolean getNConsState() { return ScriptedHost.getNConsState(); }
    public static void initTheAndroidStuff() { ScriptedHost.initTheAndroidStuff(); }
    public static void requesteu() { ScriptedHost.requesteu(); }
    public static void callPromo() { ScriptedHost.callPromo(); }
    public static void callShowLeaderboards() { ScriptedHost.callShowLeaderboards(); }

    /** Right name, wrong result type: as good as missing to the bridge. */
    public static int getBannerRatio() { return 200; }
}
