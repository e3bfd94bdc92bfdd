package jnitest;

/** A host class with a few answers, one wrong signature, one instance method and two throwing methods. */
public final class TestHost {
    private static String lastText = "";
    private static int lastNumber;

    private TestHost() {}

    public static void sendAEvent(String name) { lastText = name; }
    public static void sendPOFErrorMsg(int code) { lastNumber = code; }
    public static float getBannerRatio() { return 49.9f; }
    public static int getEContUState() { return 7; }
    public static boolean getNConsState() { return false; }
    public static boolean finishedInit() { throw new IllegalStateException("not ready"); }
    public static void requesteu() { throw new UnsupportedOperationException("no region service"); }

    /** Wrong result type: the bridge must treat it as missing. */
    public static int isBannerShowing() { return 1; }

    /** Not static: the bridge must treat it as missing. */
    public boolean getVideoRewardStatus() { return true; }

    /** The code points of the last event name in hexadecimal, so the check does not depend on the text conversion under test. */
    public static String lastTextCodePoints() {
        StringBuilder sb = new StringBuilder();
        lastText.codePoints().forEach(c -> sb.append(sb.length() == 0 ? "" : " ").append(Integer.toHexString(c)));
        return sb.toString();
    }

    public static int lastNumber() { return lastNumber; }
}
