package gamehost;

/** The game's native library, as a phone app loads it. */
public final class GameLibrary {
    /** File name stem of the library on java.library.path. */
    public static final String NAME = "tangram-collection-jni";

    private GameLibrary() {}

    public static void load() {
        System.loadLibrary(NAME);
    }

    /**
     * Runs the game's loop with the desktop program's command line; the bridge calls the static
     * methods of {@code hostClass} ("a.b.C"). Returns the game's exit code.
     */
    public static native int run(String hostClass, String[] args);
}
