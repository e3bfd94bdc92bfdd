package gamehost;

import java.io.IOException;
import java.io.Writer;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;

/**
 * A text file of host calls in the fake host's format, one line per call ("method" or
 * "method argument"), flushed after every line so that a reader sees each call even when the
 * program is killed right after it.
 */
public final class CallLog implements AutoCloseable {
    private final Writer out;

    public CallLog(Path path) throws IOException {
        out = Files.newBufferedWriter(path, StandardCharsets.UTF_8);
    }

    public void write(String line) {
        try {
            out.write(line);
            out.write('\n');
            out.flush();
        } catch (IOException e) {
            // A full disk loses log lines, never a host answer.
        }
    }

    @Override
    public void close() throws IOException {
        out.close();
    }

    /** The line of a call: texts escaped so one call stays one line (\\ \n \r \t). */
    public static String line(String method, Object argument) {
        if (argument == null) {
            return method;
        }
        if (argument instanceof Integer) {
            return method + " " + argument;
        }
        String text = (String) argument;
        StringBuilder sb = new StringBuilder(method.length() + 1 + text.length()).append(method).append(' ');
        for (int i = 0; i < text.length(); ++i) {
            char c = text.charAt(i);
            switch (c) {
                case '\\':
                    sb.append("\\\\");
                    break;
                case '\n':
                    sb.append("\\n");
                    break;
                case '\r':
                    sb.append("\\r");
                    break;
                case '\t':
                    sb.append("\\t");
                    break;
                default:
                    sb.append(c);
            }
        }
        return sb.toString();
    }
}
