// Input-script lines: any bytes must parse to a command or an error, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        const ScriptParseResult r = parseScriptLine(line);
        if (r.ok() && r.command && r.command->seconds < 0) __builtin_trap();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return 0;
}
