/*
 * Turns asset names into real paths and reads files as bytes. A name must pass `isSafeAssetName`,
 * then each search path is tried in order until one holds a regular file, and `readFile` loads
 * that path. The two static readers enter at `readFile` directly, so they skip the name check and
 * the search paths. The search path list is the only shared state and has no lock: changes to it
 * must not overlap with lookups on other threads.
 */
#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr char SEPARATOR = '/';
constexpr size_t READ_CHUNK = size_t{64} * 1024;

/// A name made printable for the developer log (a refused name may hold control bytes).
std::string printableName(const std::string& name) {
    std::string out;
    out.reserve(name.size());
    // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass through unchanged instead of
    // becoming '?'.
    for (unsigned char c : name) {
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    return out;
}

// An empty `dir` adds no separator, which would make the name absolute; "art" and "art/" both give
// "art/a.png".
std::string joinPath(const std::string& dir, const std::string& name) {
    if (dir.empty()) {
        return name;
    }
    if (dir.back() == SEPARATOR) {
        return dir + name;
    }
    return dir + SEPARATOR + name;
}

bool isRegularFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils instance;
    return &instance;
}

void FileUtils::addSearchPath(const std::string& dir) { searchPaths_.push_back(dir); }

void FileUtils::setSearchPaths(const std::vector<std::string>& dirs) { searchPaths_ = dirs; }

bool FileUtils::isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == SEPARATOR) {
        return false;
    }
    // A NUL would cut the path short in `c_str()`, so the name checked here would not be the one
    // opened.
    if (name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) {
        return false;
    }
    // Compares whole components: "a/../b" is refused at its second one, while "a..b" passes.
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find(SEPARATOR, start);
        if (end == std::string::npos) {
            end = name.size();
        }
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::string FileUtils::fullPathForFilename(const std::string& name) const {
    if (!isSafeAssetName(name)) {
        logOnce("file-refused:" + name,
                "FileUtils: refused asset name outside the asset folders: \"" +
                    printableName(name) + "\"");
        return {};
    }
    // With no search path set, names resolve against the working directory.
    if (searchPaths_.empty()) {
        return isRegularFile(name) ? name : std::string();
    }
    // The first match wins, so a file in an earlier folder hides one of the same name in a later
    // folder.
    for (const std::string& dir : searchPaths_) {
        std::string candidate = joinPath(dir, name);
        if (isRegularFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

bool FileUtils::isFileExist(const std::string& name) const {
    return !fullPathForFilename(name).empty();
}

// An empty file gives the same result as a failure; `getDataFromFile` tells them apart.
std::string FileUtils::getStringFromFile(const std::string& name) const {
    std::string out;
    if (!getDataFromFile(name, out)) {
        out.clear();
    }
    return out;
}

// `out` keeps its old content when the name does not resolve, but is emptied when the read fails.
bool FileUtils::getDataFromFile(const std::string& name, std::string& out) const {
    const std::string path = fullPathForFilename(name);
    if (path.empty()) {
        return false;
    }
    return readWholeFile(path, out);
}

namespace {

// A regular file opened for reading, or -1 (never a directory or a device, which could block).
int openRegularFile(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos) {
        return -1;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    // Checks the descriptor, not the path, so the answer holds for the file actually opened.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Appends to `data` until the end of the file or `limit` bytes in all; false on a read error.
bool readUpTo(int fd, std::size_t limit, std::string& data) {
    char buffer[READ_CHUNK];
    while (data.size() < limit) {
        // With a limit of 100000 the first read asks for 65536 bytes and, if filled, the next for
        // 34464. A read interrupted by a signal (EINTR) is retried.
        const ssize_t n = ::read(fd, buffer, std::min(sizeof buffer, limit - data.size()));
        if (n > 0) {
            data.append(buffer, static_cast<size_t>(n));
        } else if (n == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
    return true;
}

// Reads at most `limit` bytes of the file at `path` into `out` (left empty on failure).
bool readFile(const std::string& path, std::size_t limit, std::string& out) {
    out.clear();
    const int fd = openRegularFile(path);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    std::string data;
    if (::fstat(fd, &info) == 0) {
        // The size is only a hint to avoid regrowth; reading still runs to the real end or the
        // limit.
        data.reserve(std::min(limit, static_cast<std::size_t>(info.st_size)));
    }
    const bool ok = readUpTo(fd, limit, data);
    ::close(fd);
    // Swapped only on success, so a partial read never reaches the caller.
    if (ok) {
        out.swap(data);
    }
    return ok;
}

}  // namespace

bool FileUtils::readWholeFile(const std::string& path, std::string& out) {
    return readFile(path, std::numeric_limits<std::size_t>::max(), out);
}

bool FileUtils::readFileHead(const std::string& path, std::size_t maxBytes, std::string& out) {
    return readFile(path, maxBytes, out);
}

}  // namespace engine
