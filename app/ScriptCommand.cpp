#include "app/ScriptCommand.h"

#include <cmath>
#include <cstdlib>
#include <istream>
#include <limits>
#include <sstream>
#include <vector>

#include "app/CommandLine.h"

namespace {

constexpr float kMaxScriptSeconds = 3600.0f;
constexpr float kMaxCoordinate = 100000.0f;
// Error messages quote a word only up to this, so a huge argument is not sent back whole.
constexpr std::size_t kMaxQuotedWord = 40;

std::string quoted(const std::string& word) {
    if (word.size() <= kMaxQuotedWord) return "'" + word + "'";
    return "'" + word.substr(0, kMaxQuotedWord) + "...' (" + std::to_string(word.size()) +
           " characters)";
}

/// Plain decimal notation only: strtod alone would also take hexadecimal ("0x10") and "inf".
bool isDecimal(const std::string& text) {
    return text.find_first_not_of("0123456789+-.eE") == std::string::npos;
}

std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

bool parseNumber(const std::string& text, float limit, float& out) {
    if (text.empty() || !isDecimal(text)) return false;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return false;
    if (std::fabs(value) > limit) return false;
    out = static_cast<float>(value);
    return true;
}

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

struct VerbShape {
    const char* name;
    ScriptVerb verb;
    int numbers;  ///< coordinates and seconds, in order
    bool hasPath;
};

// The whole grammar of a script line, one row per verb.
constexpr VerbShape kVerbs[] = {
    {"wait", ScriptVerb::Wait, 1, false},
    {"tap", ScriptVerb::Tap, 2, false},
    {"press", ScriptVerb::Press, 2, false},
    {"move", ScriptVerb::Move, 2, false},
    {"release", ScriptVerb::Release, 2, false},
    {"drag", ScriptVerb::Drag, 5, false},
    {"shot", ScriptVerb::Shot, 0, true},
    {"dump", ScriptVerb::Dump, 0, true},
    {"background", ScriptVerb::Background, 0, false},
    {"foreground", ScriptVerb::Foreground, 0, false},
    {"resize", ScriptVerb::Resize, 2, false},
    {"quit", ScriptVerb::Quit, 0, false},
};

bool isWindowSide(float side) {
    return side == std::floor(side) && side >= static_cast<float>(kMinWindowSide) &&
           side <= static_cast<float>(kMaxWindowSide);
}

bool isWindowSize(float width, float height) { return isWindowSide(width) && isWindowSide(height); }

}  // namespace

ScriptParseResult parseScriptLine(const std::string& rawLine) {
    std::string line = rawLine;
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const std::vector<std::string> words = splitWords(line);
    if (words.empty()) return {};

    if (words[0] == "key") {
        if (words.size() != 2 || words[1] != "back") return failure("expected 'key back'");
        ScriptCommand c;
        c.verb = ScriptVerb::KeyBack;
        return success(c);
    }
    for (const VerbShape& shape : kVerbs) {
        if (words[0] != shape.name) continue;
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
            const bool isTime =
                shape.verb == ScriptVerb::Wait || (shape.verb == ScriptVerb::Drag && i == 4);
            if (!parseNumber(words[static_cast<std::size_t>(i) + 1],
                             isTime ? kMaxScriptSeconds : kMaxCoordinate, values[i])) {
                return failure("bad number " + quoted(words[static_cast<std::size_t>(i) + 1]));
            }
            if (isTime && values[i] < 0) return failure("time must not be negative");
        }
        if (shape.verb == ScriptVerb::Wait) {
            c.seconds = values[0];
        } else if (shape.verb == ScriptVerb::Drag) {
            c.x1 = values[0];
            c.y1 = values[1];
            c.x2 = values[2];
            c.y2 = values[3];
            c.seconds = values[4];
        } else {
            c.x1 = values[0];
            c.y1 = values[1];
        }
        if (shape.verb == ScriptVerb::Resize && !isWindowSize(c.x1, c.y1)) {
            return failure("a window side must be a whole number from " +
                           std::to_string(kMinWindowSide) + " to " +
                           std::to_string(kMaxWindowSide));
        }
        if (shape.hasPath) c.path = words[1];
        return success(c);
    }
    return failure("unknown command " + quoted(words[0]));
}

ScriptLineRead readScriptLine(std::istream& in, std::string& line) {
    line.clear();
    std::streambuf* buffer = in.rdbuf();
    using traits = std::char_traits<char>;
    for (;;) {
        const int c = buffer ? buffer->sbumpc() : traits::eof();
        if (c == traits::eof()) {
            in.setstate(std::ios::eofbit);
            return line.empty() ? ScriptLineRead::End : ScriptLineRead::Line;
        }
        if (c == '\n') return ScriptLineRead::Line;
        if (line.size() == kMaxScriptLineLength) {
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
            return ScriptLineRead::TooLong;
        }
        line.push_back(static_cast<char>(c));
    }
}
