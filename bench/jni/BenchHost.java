package benchhost;

/** A host class that answers at once and keeps nothing, so the benchmark measures the crossing into Java. */
public final class BenchHost {
    private static int events;

    private BenchHost() {}

    public static float getBannerRatio() { return 150.0f; }
    public static boolean getVideoRewardStatus() { return false; }
    public static boolean getVideoRewardStatusOnBoard() { return false; }
    public static boolean canShowVideoRewardedAdOnBoard() { return true; }
    public static int getEContUState() { return 2; }
    public static void sendAEvent(String name) { events += name.length(); }
    public static void callShowRewardedVideo(int placement) { events += placement; }
}
