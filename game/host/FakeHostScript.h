#pragma once
// The answers a fake host gives, per host method, read from a small text script.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/host/HostRegistry.h"

class FakeHostScript {
public:
    /// Answers per method name, used call by call; the last one repeats.
    std::map<std::string, std::vector<HostValue>> answers;
    /// Methods the fake host leaves out, so the bridge falls back to their defaults.
    std::set<std::string> missing;

    /// Parses a script (format at the top of FakeHostScript.cpp). On a malformed script returns
    /// nullopt and, when `error` is given, a message naming the line.
    static std::optional<FakeHostScript> parse(const std::string& text,
                                               std::string* error = nullptr);
    /// Reads and parses the script file at a real filesystem path.
    static std::optional<FakeHostScript> load(const std::string& path,
                                              std::string* error = nullptr);

    /// Parses one answer for a method with result kind `kind`; nullopt when it does not fit.
    static std::optional<HostValue> parseAnswer(const std::string& word, HostResultKind kind);
};
