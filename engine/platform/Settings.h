#pragma once
// Key/value settings store (integers and bools) backed by an SQLite database, one row per key.
// Every write is its own committed transaction, so an acknowledged value survives a crash.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Settings {
public:
    /// The process-wide store. Before `open` it keeps values in memory only.
    static Settings* getInstance();

    /// Opens (or creates) the database at `path`. A file that is not a usable database is moved
    /// aside under a new name, logged, and a fresh one is created. Returns false only when no
    /// database could be opened at all (values are then kept in memory and written later).
    bool open(const std::string& path);
    /// Closes the database; values read afterwards come from memory.
    void close();
    /// Default database path in the user's data folder.
    static std::string defaultPath();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    /// True when the key has a stored value.
    bool hasKey(const std::string& key);
    /// Removes every key (tests).
    void clear();

    /// Number of committed writes since start (tests and benchmarks).
    int64_t writeCount() const;

    ~Settings();

private:
    Settings();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
