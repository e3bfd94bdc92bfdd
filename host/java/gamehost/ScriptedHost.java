package gamehost;

import java.io.IOException;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/**
 * A host application class for the game library: the static methods the bridge calls by name,
 * answering from a script like the fake host and recording every call, in memory and in a call
 * log. The game calls it on its one thread.
 */
public final class ScriptedHost {
    /** What a scripted "throw" raises. */
    public static final class ScriptedFailure extends RuntimeException {
        private static final long serialVersionUID = 1L;

        ScriptedFailure(String method) {
            super("scripted failure of " + method);
        }
    }

    private static HostScript script = HostScript.empty();
    private static CallLog log;
    private static final List<String> calls = new ArrayList<>();

    private ScriptedHost() {}

    /** Answers from {@code answers} from now on; calls go to {@code callLog} too when not null. */
    public static synchronized void configure(HostScript answers, CallLog callLog) {
        script = answers;
        log = callLog;
        calls.clear();
    }

    /** Every call so far, as call-log lines, in order. */
    public static synchronized List<String> calls() {
        return Collections.unmodifiableList(new ArrayList<>(calls));
    }

    public static synchronized void closeLog() throws IOException {
        if (log != null) {
            log.close();
            log = null;
        }
    }

    static synchronized Object answer(HostMethod method, Object argument) {
        String line = CallLog.line(method.methodName, argument);
        calls.add(line);
        if (log != null) {
            log.write(line);
        }
        Object answer = script.nextAnswer(method);
        if (answer == HostScript.THROW) {
            throw new ScriptedFailure(method.methodName);
        }
        return answer == null || answer == HostScript.OK ? method.fallback : answer;
    }

    private static boolean bool(HostMethod method) {
        return (Boolean) answer(method, null);
    }

    public static void sendAEvent(String name) { answer(HostMethod.SEND_A_EVENT, name); }
    public static void sendFBEvent(String name) { answer(HostMethod.SEND_FB_EVENT, name); }
    public static void sendPOFErrorMsg(int code) { answer(HostMethod.SEND_POF_ERROR_MSG, code); }
    public static void callShowRewardedVideo(int placement) { answer(HostMethod.CALL_SHOW_REWARDED_VIDEO, placement); }
    public static boolean getVideoRewardStatus() { return bool(HostMethod.GET_VIDEO_REWARD_STATUS); }
    public static boolean getVideoRewardStatusOnBoard() { return bool(HostMethod.GET_VIDEO_REWARD_STATUS_ON_BOARD); }
    public static boolean canShowVideoRewardedAdOnBoard() { return bool(HostMethod.CAN_SHOW_VIDEO_REWARDED_AD_ON_BOARD); }
    public static float getBannerRatio() { return (Float) answer(HostMethod.GET_BANNER_RATIO, null); }
    public static boolean isBannerShowing() { return bool(HostMethod.IS_BANNER_SHOWING); }
    public static void showBanner() { answer(HostMethod.SHOW_BANNER, null); }
    public static void startBanner() { answer(HostMethod.START_BANNER, null); }
    public static void hideBanner() { answer(HostMethod.HIDE_BANNER, null); }
    public static boolean callShowInstertial() { return bool(HostMethod.CALL_SHOW_INSTERTIAL); }
    public static boolean callShowInstertialAll() { return bool(HostMethod.CALL_SHOW_INSTERTIAL_ALL); }
    public static void callRateApp() { answer(HostMethod.CALL_RATE_APP, null); }
    public static void visitPrivacy() { answer(HostMethod.VISIT_PRIVACY, null); }
    public static void showPrivacyDialog() { answer(HostMethod.SHOW_PRIVACY_DIALOG, null); }
    public static int getEContUState() { return (Integer) answer(HostMethod.GET_E_CONT_U_STATE, null); }
    public static boolean finishedInit() { return bool(HostMethod.FINISHED_INIT); }
    public static boolean getNConsState() { return bool(HostMethod.GET_N_CONS_STATE); }
    public static void initTheAndroidStuff() { answer(HostMethod.INIT_THE_ANDROID_STUFF, null); }
    public static void requesteu() { answer(HostMethod.REQUESTEU, null); }
    public static void callPromo() { answer(HostMethod.CALL_PROMO, null); }
    public static void callShowLeaderboards() { answer(HostMethod.CALL_SHOW_LEADERBOARDS, null); }
}
