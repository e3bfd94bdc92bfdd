// Fake host script format, one host method per line:
//
//   # comment (also blank lines are ignored)
//   finishedInit: false false true     answers used call by call; the last one repeats
//   getEContUState: 0 0 1
//   getBannerRatio: 49.9
//   isBannerShowing: missing           the host lacks this method: the bridge uses its default
//   sendAEvent:                        a method without result takes no answers
//
// Method names are the host's exact method names (finishedInit, getEContUState, ...); answers
// are typed by the method's result: bool "true"/"false", int32 in decimal, float in decimal.
// An unknown method, a line without ':', an answer of the wrong type, answers for a method
// without result, a result method without answers and a method named twice are errors; the
// message names the line. Methods the script does not name are present and answer their default.
#include "game/host/FakeHostScript.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <type_traits>

#include "game/host/HostMethods.h"

namespace {
constexpr char MISSING_WORD[] = "missing";

std::string trim(const std::string& s) {
    const char* ws = " \t\r";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string::npos) {
        return {};
    }
    const size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

std::vector<std::string> splitWords(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    for (std::string w; in >> w;) {
        words.push_back(w);
    }
    return words;
}

#if defined(__cpp_lib_to_chars)
constexpr bool FLOAT_FROM_CHARS = true;
#else
// The browser build's standard library has no floating-point from_chars.
constexpr bool FLOAT_FROM_CHARS = false;
#endif

/// strtof held to from_chars's form: no leading space or sign, nothing after the number.
std::optional<float> parseFloatWithStrtof(const std::string& word) {
    if (word.empty() || word[0] == '+' || std::isspace(static_cast<unsigned char>(word[0]))) {
        return std::nullopt;
    }
    errno = 0;
    char* stop = nullptr;
    const float value = std::strtof(word.c_str(), &stop);
    if (errno != 0 || stop != word.c_str() + word.size()) {
        return std::nullopt;
    }
    return value;
}

template <typename T>
std::optional<T> parseNumber(const std::string& word) {
    if constexpr (std::is_floating_point_v<T> && !FLOAT_FROM_CHARS) {
        return parseFloatWithStrtof(word);
    } else {
        T value{};
        const char* end = word.data() + word.size();
        auto [ptr, ec] = std::from_chars(word.data(), end, value);
        if (ec != std::errc() || ptr != end) {
            return std::nullopt;
        }
        return value;
    }
}

bool fail(std::string* error, int lineNo, const std::string& message) {
    if (error) {
        *error = "line " + std::to_string(lineNo) + ": " + message;
    }
    return false;
}

bool parseLine(const std::string& raw, int lineNo, FakeHostScript& script, std::string* error) {
    const std::string line = trim(raw);
    if (line.empty() || line[0] == '#') {
        return true;
    }
    const size_t colon = line.find(':');
    if (colon == std::string::npos) {
        return fail(error, lineNo, "expected 'method: answers'");
    }
    const std::string name = trim(line.substr(0, colon));
    const HostMethod* method = HostMethods::find(name);
    if (!method) {
        return fail(error, lineNo, "unknown host method '" + name + "'");
    }
    if (script.answers.count(name) || script.missing.count(name)) {
        return fail(error, lineNo, "host method '" + name + "' is named twice");
    }
    const std::vector<std::string> words = splitWords(line.substr(colon + 1));
    if (words.size() == 1 && words[0] == MISSING_WORD) {
        script.missing.insert(name);
        return true;
    }
    if (method->result == HostResultKind::None) {
        if (!words.empty()) {
            return fail(error, lineNo, "'" + name + "' has no result to script");
        }
        script.answers[name];
        return true;
    }
    if (words.empty()) {
        return fail(error, lineNo, "'" + name + "' needs at least one answer");
    }
    std::vector<HostValue> values;
    for (const std::string& w : words) {
        auto value = FakeHostScript::parseAnswer(w, method->result);
        if (!value) {
            std::string message = "'" + w;
            message += "' is not a valid answer of '" + name + "'";
            return fail(error, lineNo, message);
        }
        values.push_back(*value);
    }
    script.answers[name] = std::move(values);
    return true;
}
}  // namespace

std::optional<HostValue> FakeHostScript::parseAnswer(const std::string& word, HostResultKind kind) {
    switch (kind) {
        case HostResultKind::BOOL:
            if (word == "true") {
                return HostValue{true};
            }
            if (word == "false") {
                return HostValue{false};
            }
            return std::nullopt;
        case HostResultKind::INT:
            if (auto v = parseNumber<int32_t>(word)) {
                return HostValue{*v};
            }
            return std::nullopt;
        case HostResultKind::FLOAT:
            if (auto v = parseNumber<float>(word)) {
                return HostValue{*v};
            }
            return std::nullopt;
        case HostResultKind::None:
            break;
    }
    return std::nullopt;
}

std::optional<FakeHostScript> FakeHostScript::parse(const std::string& text, std::string* error) {
    FakeHostScript script;
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNo;
        if (!parseLine(line, lineNo, script, error)) {
            return std::nullopt;
        }
    }
    return script;
}

std::optional<FakeHostScript> FakeHostScript::load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) {
            *error = "cannot read fake host script '" + path + "'";
        }
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto script = parse(text.str(), error);
    if (!script && error) {
        *error = path + ": " + *error;
    }
    return script;
}
