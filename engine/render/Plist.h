#pragma once
// A property-list (XML plist) document as a small tree of values, read through parseXml.
// Only what sheet indexes use: dict, array, string, integer, real, true, false.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PlistValue {
    enum class Type { None, Dict, Array, String, Integer, Real, Bool };
    Type type = Type::None;
    std::string text;  ///< string, integer and real values as written
    bool boolean = false;
    std::vector<std::pair<std::string, PlistValue>> dict;  ///< in file order
    std::vector<PlistValue> array;

    /// Member `key` of a dict, or null.
    const PlistValue* find(const std::string& key) const;
    /// String of member `key`, or `fallback`.
    std::string stringFor(const std::string& key, const std::string& fallback = "") const;
    /// Boolean of member `key` (`<true/>`), or `fallback`.
    bool boolFor(const std::string& key, bool fallback = false) const;
    /// Number of member `key` (integer, real or numeric string), or `fallback`.
    double numberFor(const std::string& key, double fallback = 0) const;
};

/// Parses a plist document; false (with `error` set) on malformed XML or structure.
bool parsePlist(const std::string& xml, PlistValue& root, std::string& error);

}  // namespace engine
