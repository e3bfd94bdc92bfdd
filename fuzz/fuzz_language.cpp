// Language files and the formatting lookups: a text from a file is never used as a printf format
// unchecked, whatever the file holds.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/i18n/LanguageFormatter.h"
#include "game/i18n/LanguageTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const LanguageTable table = LanguageTable::fromText(text);
    const FormatArg number[] = {FormatArg::ofNumber(-2147483647 - 1)};
    const FormatArg two[] = {FormatArg::ofNumber(7), FormatArg::ofNumber(99)};
    const FormatArg mixed[] = {FormatArg::ofNumber(3), FormatArg::ofLetter('X')};
    const FormatArg letter[] = {FormatArg::ofLetter('a')};
    for (const LanguageTable::Entry& e : table.entries()) {
        table.find(e.key);
        LanguageFormatter::conversionsOf(e.value);
        LanguageFormatter::format(e.value, number);
        LanguageFormatter::format(e.value, two);
        LanguageFormatter::format(e.value, mixed);
        LanguageFormatter::format(e.value, letter);
    }
    // The raw bytes as a pattern too.
    LanguageFormatter::format(text, two);
    return 0;
}
