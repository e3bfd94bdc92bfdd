package gamehost;

import java.io.IOException;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;

/**
 * Starts the game library inside this JVM with the desktop program's options; its own options
 * choose the host class and script the scripted host.
 */
public final class Launcher {
    private static final String USAGE =
            "Java launcher options (the others are the game's):\n"
            + "  --java-host-class CLASS    host class the game calls (default gamehost.ScriptedHost)\n"
            + "  --java-host-script FILE    answers of the scripted host\n"
            + "  --java-host-log FILE       write every host call to FILE\n";
    private static final int SET_UP_FAILED = 1;
    private static final int USAGE_ERROR = 2;

    private Launcher() {}

    public static void main(String[] args) {
        String hostClass = ScriptedHost.class.getName();
        String scriptPath = null;
        String logPath = null;
        List<String> gameArgs = new ArrayList<>();
        for (int i = 0; i < args.length; ++i) {
            String arg = args[i];
            boolean ours = arg.equals("--java-host-class") || arg.equals("--java-host-script")
                    || arg.equals("--java-host-log");
            if (!ours) {
                if (arg.equals("--help")) {
                    System.out.print(USAGE);
                }
                gameArgs.add(arg);
                continue;
            }
            if (i + 1 >= args.length) {
                fail(USAGE_ERROR, arg + " needs a value");
            }
            String value = args[++i];
            if (arg.equals("--java-host-class")) {
                hostClass = value;
            } else if (arg.equals("--java-host-script")) {
                scriptPath = value;
            } else {
                logPath = value;
            }
        }
        try {
            HostScript script = scriptPath == null ? HostScript.empty() : HostScript.load(Path.of(scriptPath));
            ScriptedHost.configure(script, logPath == null ? null : new CallLog(Path.of(logPath)));
        } catch (IOException | HostScript.Malformed e) {
            fail(SET_UP_FAILED, "host: " + e.getMessage());
        }
        System.out.flush();
        try {
            GameLibrary.load();
        } catch (UnsatisfiedLinkError e) {
            fail(SET_UP_FAILED, "cannot load the game library " + GameLibrary.NAME + " (java.library.path): "
                    + e.getMessage());
        }
        int code = GameLibrary.run(hostClass, gameArgs.toArray(new String[0]));
        try {
            ScriptedHost.closeLog();
        } catch (IOException e) {
            // Every line was flushed when written.
        }
        System.exit(code);
    }

    private static void fail(int code, String message) {
        System.err.println("tangram-collection: " + message);
        System.exit(code);
    }
}
