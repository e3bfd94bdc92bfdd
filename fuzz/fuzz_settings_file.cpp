// Save files: any bytes where the settings database should be, opened as at start-up, read,
// written and opened again. A store that opened must keep what it acknowledged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/platform/Settings.h"
#include "fuzz/FuzzWorkFolder.h"

namespace {
constexpr const char* kWrittenKey = "fuzz.written";
constexpr int kWrittenValue = 12345;

/// Removes every file of the folder: databases, their logs and files moved aside.
void emptyFolder(const std::string& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

void writeFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        return;
    }
    std::fwrite(data, 1, size, f);
    std::fclose(f);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = fuzzsupport::WorkFolder::get("fuzz_settings_file").path();
    const std::string path = folder + "/settings.db";
    emptyFolder(folder);
    writeFile(path, data, size);

    engine::Settings* settings = engine::Settings::getInstance();
    const bool opened = settings->open(path);
    settings->getIntegerForKey("c.kv.tangram.h.q", 5);
    settings->getBoolForKey("c.kv.tangram.conf.magnet");
    settings->setIntegerForKey(kWrittenKey, kWrittenValue);
    settings->setValuesTogether({{"fuzz.a", 1}, {"fuzz.b", 2}});
    settings->close();

    const bool reopened = settings->open(path);
    if (opened && (!reopened || settings->getIntegerForKey(kWrittenKey) != kWrittenValue)) {
        __builtin_trap();  // an acknowledged write was lost
    }
    settings->close();
    emptyFolder(folder);
    return 0;
}
