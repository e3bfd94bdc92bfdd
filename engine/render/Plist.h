#pragma once
// A property-list (XML plist) document as a small tree of values, read through parseXml.
// Only what sheet indexes use: dict, array, string, integer, real, true, false.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct PlistMember;

struct PlistValue {
    enum class Type { NONE, DICT, ARRAY, STRING, INTEGER, REAL, BOOL };
    Type type = Type::NONE;
    std::string text;  ///< string, integer and real values as written
    bool boolean = false;
    std::vector<PlistMember> dict;  ///< in file order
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

/// One key of a dict with its value (a struct, not std::pair, since the value type is
/// incomplete here and not every standard library accepts a pair of it).
struct PlistMember {
    std::string first;
    PlistValue second;
};

/// Parses a plist document; false (with `error` set) on malformed XML or structure.
bool parsePlist(const std::string& xml, PlistValue& root, std::string& error);

}  // namespace engine
