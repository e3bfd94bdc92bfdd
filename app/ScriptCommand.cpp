/*
 * Reads script lines with bounded memory and turns each into a command or an error text. Parsing
 * cuts the comment, splits the rest at whitespace and finds the first word in a table that fixes
 * how many arguments must follow. The numbers are then range-checked and copied to the fields the
 * verb uses. Nothing is kept between lines, so callers count lines themselves and add the position
 * to messages.
 */
#include "app/ScriptCommand.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

// Both limits apply to the absolute value and are inclusive: "wait 3600" passes, "wait 3601" is a
// bad number.
constexpr float MAX_SCRIPT_SECONDS = 3600.0f;
constexpr float MAX_COORDINATE = 100000.0f;
// Error messages quote a word only up to this, so a huge argument is not sent back whole.
constexpr std::size_t MAX_QUOTED_WORD = 40;

std::string quoted(const std::string& word) {
    if (word.size() <= MAX_QUOTED_WORD) return "'" + word + "'";
    return "'" + word.substr(0, MAX_QUOTED_WORD) + "...' (" + std::to_string(word.size()) +
           " characters)";
}

/// Plain decimal notation only: strtod alone would also take hexadecimal ("0x10") and "inf".
bool isDecimal(const std::string& text) {
    // Checks characters only, not their order: "1-2" passes here and is refused in parseNumber,
    // where strtod stops at the second sign.
    return text.find_first_not_of("0123456789+-.eE") == std::string::npos;
}

// There is no quoting, so a path cannot contain spaces. A carriage return counts as whitespace, so
// lines ending in CR LF parse like the others.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Accepts only text that strtod consumes to the end, so "1e" fails. An overflowing "1e999" becomes
// infinity and is refused too. The limit is tested on the double before narrowing, and `out` is
// written only on success.
bool parseNumber(const std::string& text, float limit, float& out) {
    if (text.empty() || !isDecimal(text)) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    if (std::fabs(value) > limit) return false;
    out = static_cast<float>(value);
    return true;
}

// The message must not be empty, because ok() judges the result by the error text alone.
ScriptParseResult failure(const std::string& message) {
    ScriptParseResult r;
    r.error = message;
    return r;
}

ScriptParseResult success(const ScriptCommand& c) {
    ScriptParseResult r;
    r.command = c;
    return r;
}

// `numbers` may be at most 5, the size of the value array in parseScriptLine. A row with a path
// must have no numbers, since the path is always taken from the second word.
struct VerbShape {
    const char* name;
    ScriptVerb verb;
    int numbers;  ///< coordinates and seconds, in order
    bool hasPath;
};

// The whole grammar of a script line, one row per verb.
constexpr VerbShape VERBS[] = {
    {"wait", ScriptVerb::WAIT, 1, false},
    {"tap", ScriptVerb::TAP, 2, false},
    {"press", ScriptVerb::PRESS, 2, false},
    {"move", ScriptVerb::MOVE, 2, false},
    {"release", ScriptVerb::RELEASE, 2, false},
    {"drag", ScriptVerb::DRAG, 5, false},
    {"shot", ScriptVerb::SHOT, 0, true},
    {"dump", ScriptVerb::DUMP, 0, true},
    {"background", ScriptVerb::BACKGROUND, 0, false},
    {"foreground", ScriptVerb::FOREGROUND, 0, false},
    {"resize", ScriptVerb::RESIZE, 2, false},
    {"quit", ScriptVerb::QUIT, 0, false},
};

// The floor comparison refuses fractions such as 640.5, so the runner's later conversion to int
// loses nothing.
bool isWindowSide(float side) {
    return side == std::floor(side) && side >= static_cast<float>(MIN_WINDOW_SIDE) &&
           side <= static_cast<float>(MAX_WINDOW_SIDE);
}

bool isWindowSize(float width, float height) { return isWindowSide(width) && isWindowSide(height); }

}  // namespace

ScriptParseResult parseScriptLine(const std::string& rawLine) {
    std::string line = rawLine;
    // The cut happens at the first '#' wherever it stands, even inside a file name: "shot a#1.png"
    // is read as "shot a".
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> words = splitWords(line);
    // Neither command nor error is set, so ok() is true and callers must also test `command`
    // before using it.
    if (words.empty()) return {};

    // Handled outside the table because its argument is a fixed word, neither a number nor a path.
    if (words[0] == "key") {
        if (words.size() != 2 || words[1] != "back") return failure("expected 'key back'");
        ScriptCommand c;
        c.verb = ScriptVerb::KEY_BACK;
        return success(c);
    }
    for (const VerbShape& shape : VERBS) {
        if (words[0] != shape.name) continue;
        // The count includes the verb itself: drag expects 1 + 5 = 6 words, and the message
        // subtracts one again to report 5 arguments.
        const std::size_t expected =
            1 + static_cast<std::size_t>(shape.numbers) + (shape.hasPath ? 1 : 0);
        if (words.size() != expected) {
            return failure(std::string("'") + shape.name + "' takes " +
                           std::to_string(expected - 1) + " argument(s)");
        }
        ScriptCommand c;
        c.verb = shape.verb;
        float values[5] = {};
        for (int i = 0; i < shape.numbers; ++i) {
            // Times are the only number of wait and the fifth of drag. parseNumber limits the
            // magnitude alone, so the sign needs its own test below.
            const bool isTime =
                shape.verb == ScriptVerb::WAIT || (shape.verb == ScriptVerb::DRAG && i == 4);
            if (!parseNumber(words[static_cast<std::size_t>(i) + 1],
                             isTime ? MAX_SCRIPT_SECONDS : MAX_COORDINATE, values[i])) {
                return failure("bad number " + quoted(words[static_cast<std::size_t>(i) + 1]));
            }
            if (isTime && values[i] < 0) return failure("time must not be negative");
        }
        if (shape.verb == ScriptVerb::WAIT) {
            c.seconds = values[0];
        } else if (shape.verb == ScriptVerb::DRAG) {
            c.x1 = values[0];
            c.y1 = values[1];
            c.x2 = values[2];
            c.y2 = values[3];
            c.seconds = values[4];
        } else {
            // For resize these two fields carry the width and height, which the next check relies
            // on. Verbs without numbers just get zeros.
            c.x1 = values[0];
            c.y1 = values[1];
        }
        if (shape.verb == ScriptVerb::RESIZE && !isWindowSize(c.x1, c.y1)) {
            return failure("a window side must be a whole number from " +
                           std::to_string(MIN_WINDOW_SIDE) + " to " +
                           std::to_string(MAX_WINDOW_SIDE));
        }
        if (shape.hasPath) c.path = words[1];
        return success(c);
    }
    return failure("unknown command " + quoted(words[0]));
}

// Takes characters straight from the stream buffer, so it has to set eofbit itself. A last line
// without a newline is still returned as LINE, and the following call gives END. An empty line is
// also LINE, which keeps callers' line counts right.
ScriptLineRead readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    using traits = std::char_traits<char>;
    for (;;) {
        const int c = buffer ? buffer->sbumpc() : traits::eof();
        if (c == traits::eof()) {
            in.setstate(std::ios::eofbit);
            return line.empty() ? ScriptLineRead::END : ScriptLineRead::LINE;
        }
        if (c == '\n') return ScriptLineRead::LINE;
        // Tested only when a further character other than a newline arrives, so exactly 4096
        // characters are still accepted. Skipping through the newline makes the next call start on
        // a fresh line.
        if (line.size() == MAX_SCRIPT_LINE_LENGTH) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return ScriptLineRead::TOO_LONG;
        }
        line.push_back(static_cast<char>(c));
    }
}
