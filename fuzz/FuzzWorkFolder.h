#pragma once
// A folder of this fuzzing process that inputs under test are written into as files, on the
// engine's search path, and removed with everything written into it at exit.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace fuzzsupport {

class WorkFolder {
public:
    /// The folder "<TMPDIR>/<prefix>_<pid>", made on first use. The developer log goes nowhere
    /// from then on: every damaged input is reported there, and nobody reads it.
    static WorkFolder& get(const char* prefix) {
        static WorkFolder* folder = new WorkFolder(prefix);  // kept for the removal at exit
        return *folder;
    }

    const std::string& path() const { return path_; }

    /// Writes `bytes` into the folder as `name`.
    void write(const std::string& name, const std::string& bytes) {
        written_.insert(name);
        std::FILE* f = std::fopen((path_ + "/" + name).c_str(), "wb");
        if (!f) {
            return;
        }
        std::fwrite(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
    }

    /// Remembers a file something else wrote into the folder, so it is removed at exit too.
    void adopt(const std::string& name) { written_.insert(name); }

private:
    explicit WorkFolder(const char* prefix) {
        const char* tmp = std::getenv("TMPDIR");
        path_ = std::string(tmp ? tmp : "/tmp") + "/" + prefix + "_" + std::to_string(getpid());
        mkdir(path_.c_str(), 0700);
        engine::FileUtils::getInstance()->setSearchPaths({path_});
        engine::setLogFile("/dev/null");
        instance_ = this;
        std::atexit(removeAll);
    }

    static void removeAll() {
        for (const std::string& name : instance_->written_) {
            std::remove((instance_->path_ + "/" + name).c_str());
        }
        rmdir(instance_->path_.c_str());
    }

    static inline WorkFolder* instance_ = nullptr;
    std::string path_;
    std::set<std::string> written_;
};

}  // namespace fuzzsupport
