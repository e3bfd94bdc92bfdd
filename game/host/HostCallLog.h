#pragma once
// A text file of host calls, one line per call ("method" or "method argument"), flushed after
// every line so that a reader sees each call even when the program is killed right after it.
#include <cstdio>
#include <string>

#include "game/host/HostRegistry.h"

class HostCallLog {
public:
    enum class Mode { TRUNCATE, APPEND };

    HostCallLog() = default;
    ~HostCallLog();
    HostCallLog(const HostCallLog&) = delete;
    HostCallLog& operator=(const HostCallLog&) = delete;

    /// Opens (creates) the file at a real filesystem path; false when it cannot be written.
    bool open(const std::string& path, Mode mode);
    bool isOpen() const { return file_ != nullptr; }
    void close();

    /// Writes one line for a call of `method` with `arg` and flushes it; nothing when not open.
    void write(const std::string& method, const HostArg& arg);

    /// The line written for a call, without the newline: texts are escaped so one call stays one
    /// line (backslash, newline, carriage return and tab as \\ \n \r \t).
    static std::string formatLine(const std::string& method, const HostArg& arg);
    /// The argument as it appears in a line ("" for none, decimal for an int, escaped text).
    static std::string formatArgument(const HostArg& arg);

private:
    std::FILE* file_ = nullptr;
};
