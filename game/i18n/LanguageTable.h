#pragma once
// The parsed contents of one language file: its key/value members in file order.
#include <string>
#include <string_view>
#include <vector>

class LanguageTable {
public:
    /// How reading a language file went.
    enum class Status { LOADED, EMPTY, MALFORMED, NOT_AN_OBJECT };

    /// One member of the file's top-level object; `isText` is false for a non-string value.
    struct Entry {
        std::string key;
        std::string value;
        bool isText = true;
    };

    /// Parses the text of a language file: everything after its last '}' is dropped, the rest
    /// is read as strict JSON. Anything but a top-level object gives an empty table.
    static LanguageTable fromText(std::string_view text);

    /// The first member whose key has exactly these bytes; null when there is none.
    const Entry* find(std::string_view key) const;

    const std::vector<Entry>& entries() const { return entries_; }
    Status status() const { return status_; }

private:
    std::vector<Entry> entries_;
    Status status_ = Status::EMPTY;
};
