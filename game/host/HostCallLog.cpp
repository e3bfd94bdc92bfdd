/*
 * Turns host calls into text lines and writes them through one C stdio handle. The null handle
 * doubles as the closed state, so closing twice or writing without a file does nothing, and
 * reopening first closes the previous file.
 */
#include "game/host/HostCallLog.h"

HostCallLog::~HostCallLog() { close(); }

bool HostCallLog::open(const std::string& path, Mode mode) {
    close();
    file_ = std::fopen(path.c_str(), mode == Mode::APPEND ? "a" : "w");
    return file_ != nullptr;
}

void HostCallLog::close() {
    if (file_) {
        std::fclose(file_);
    }
    file_ = nullptr;
}

void HostCallLog::write(const std::string& method, const HostArg& arg) {
    if (!file_) {
        return;
    }
    const std::string line = formatLine(method, arg) + "\n";
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

std::string HostCallLog::formatArgument(const HostArg& arg) {
    switch (arg.kind) {
        case HostArgKind::None:
            return {};
        case HostArgKind::INT:
            return std::to_string(arg.number);
        case HostArgKind::TEXT:
            break;
    }
    std::string out;
    out.reserve(arg.text.size());
    // Copying byte by byte keeps UTF-8 intact, because no byte of a multi-byte character equals
    // one of these ASCII characters.
    for (char ch : arg.text) {
        switch (ch) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                out += ch;
        }
    }
    return out;
}

std::string HostCallLog::formatLine(const std::string& method, const HostArg& arg) {
    if (arg.kind == HostArgKind::None) {
        return method;
    }
    // An empty text still leaves the trailing space, which tells it apart from a call without
    // argument.
    return method + " " + formatArgument(arg);
}
