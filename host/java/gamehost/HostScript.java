package gamehost;

import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.EnumMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Pattern;

/**
 * The answers a scripted host gives, per host method, in the fake host's script format:
 *
 * <pre>
 *   # comment (also blank lines are ignored)
 *   finishedInit: false false true     answers used call by call; the last one repeats
 *   getBannerRatio: 49.9
 *   sendAEvent:                        a method without result takes no answers
 * </pre>
 *
 * Besides values, the word "throw" makes that call throw, for any method; a method without
 * result may list "ok" and "throw". A Java class cannot drop a method at run time, so "missing"
 * is refused: a class without the method (such as {@link PartialHost}) shows that case.
 */
public final class HostScript {
    /** A malformed script; the message names the line. */
    public static final class Malformed extends Exception {
        private static final long serialVersionUID = 1L;

        Malformed(String message) {
            super(message);
        }
    }

    /** Marks a scripted throw among the answers. */
    static final Object THROW = new Object();
    /** Marks a scripted normal return of a method without result. */
    static final Object OK = new Object();

    // Plain decimal only, as the fake host reads its numbers: no sign '+', no hexadecimal, no suffix.
    private static final Pattern INT = Pattern.compile("-?\\d+");
    private static final Pattern FLOAT = Pattern.compile("-?(\\d+\\.?\\d*|\\.\\d+)([eE][-+]?\\d+)?");

    private final Map<HostMethod, List<Object>> answers = new EnumMap<>(HostMethod.class);
    private final Map<HostMethod, Integer> next = new EnumMap<>(HostMethod.class);

    /** A script that names nothing: every method answers its default. */
    public static HostScript empty() {
        return new HostScript();
    }

    public static HostScript load(Path path) throws IOException, Malformed {
        try {
            return parse(Files.readString(path, StandardCharsets.UTF_8));
        } catch (Malformed e) {
            throw new Malformed(path + ": " + e.getMessage());
        }
    }

    public static HostScript parse(String text) throws Malformed {
        HostScript script = new HostScript();
        String[] lines = text.split("\n", -1);
        for (int i = 0; i < lines.length; ++i) {
            script.parseLine(lines[i].strip(), i + 1);
        }
        return script;
    }

    /** The next answer of {@code method}: a value, {@link #THROW}, {@link #OK} or null when unscripted. */
    Object nextAnswer(HostMethod method) {
        List<Object> list = answers.get(method);
        if (list == null || list.isEmpty()) {
            return null;
        }
        int index = next.getOrDefault(method, 0);
        if (index + 1 < list.size()) {
            next.put(method, index + 1);
        }
        return list.get(index);
    }

    private void parseLine(String line, int lineNo) throws Malformed {
        if (line.isEmpty() || line.startsWith("#")) {
            return;
        }
        int colon = line.indexOf(':');
        if (colon < 0) {
            throw malformed(lineNo, "expected 'method: answers'");
        }
        String name = line.substring(0, colon).strip();
        HostMethod method = HostMethod.byName(name);
        if (method == null) {
            throw malformed(lineNo, "unknown host method '" + name + "'");
        }
        if (answers.containsKey(method)) {
            throw malformed(lineNo, "host method '" + name + "' is named twice");
        }
        String rest = line.substring(colon + 1).strip();
        String[] words = rest.isEmpty() ? new String[0] : rest.split("\\s+");
        if (words.length == 1 && words[0].equals("missing")) {
            throw malformed(lineNo, "a Java class cannot drop '" + name
                    + "' at run time; use a host class without it");
        }
        if (words.length == 0 && method.result != HostMethod.Result.NONE) {
            throw malformed(lineNo, "'" + name + "' needs at least one answer");
        }
        List<Object> values = new ArrayList<>();
        for (String word : words) {
            Object value = parseAnswer(word, method.result);
            if (value == null) {
                throw malformed(lineNo, "'" + word + "' is not a valid answer of '" + name + "'");
            }
            values.add(value);
        }
        answers.put(method, values);
    }

    private static Object parseAnswer(String word, HostMethod.Result kind) {
        if (word.equals("throw")) {
            return THROW;
        }
        try {
            switch (kind) {
                case NONE:
                    return word.equals("ok") ? OK : null;
                case BOOL:
                    return word.equals("true") ? Boolean.TRUE : word.equals("false") ? Boolean.FALSE : null;
                case INT:
                    return INT.matcher(word).matches() ? Integer.valueOf(word) : null;
                case FLOAT:
                    return FLOAT.matcher(word).matches() ? Float.valueOf(word) : null;
                default:
                    return null;
            }
        } catch (NumberFormatException e) {
            return null;
        }
    }

    private static Malformed malformed(int lineNo, String message) {
        return new Malformed("line " + lineNo + ": " + message);
    }
}
