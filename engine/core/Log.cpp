/*
 * Writes each message as a flushed line to a chosen file or standard error.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <set>

namespace engine {
namespace {
FILE* g_sink = nullptr;
int g_lines = 0;
std::set<std::string>& loggedKeys() {
    static std::set<std::string> keys;
    return keys;
}
}  // namespace

void log(const std::string& message) {
    FILE* out = g_sink ? g_sink : stderr;
    std::fputs(message.c_str(), out);
    std::fputc('\n', out);
    std::fflush(out);
    ++g_lines;
}

void logOnce(const std::string& key, const std::string& message) {
    // insert reports true only for a key not seen before.
    if (loggedKeys().insert(key).second) log(message);
}

void setLogFile(const std::string& path) {
    if (g_sink) std::fclose(g_sink);
    // Appends to the file; if opening fails, the null sink means standard error.
    g_sink = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

int logLineCount() { return g_lines; }

}  // namespace engine
