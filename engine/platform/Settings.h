#pragma once
// Key/value settings store (integers and bools) backed by an SQLite database, one row per key.
// Every write is its own committed transaction, so an acknowledged value survives a crash.
//
// Guarantees, for a store opened on a writable folder:
// - A set...ForKey call returns after its value is committed and synced to disk (WAL with
//   synchronous=FULL), so it survives a process kill and a power cut; writes reach the file in
//   the order they were made, and a crash at any moment leaves a valid file.
// - Reads are answered from memory (the whole table is read at open), never from the disk.
// - When the folder cannot be written, values are kept in memory in call order, the failure is
//   logged once, and every later write first retries the pending ones, in order.
// - A damaged file is salvaged row by row into a new one and kept aside; a file that exists but
//   cannot be opened now is never written over with this run's defaults (see `open`).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Settings {
public:
    /// The process-wide store. Before `open` it keeps values in memory only.
    static Settings* getInstance();

    /// Opens (or creates) the database at `path`. A file that is not a usable database is moved
    /// aside under a new name, logged, and a fresh one is created holding every row that could
    /// still be read from it. Returns false only when no database could be opened at all:
    /// values are then kept in memory and every write tries to open it again. Once it opens,
    /// a key this run saw as a default while the file holds a value keeps the file's value and
    /// is kept apart (never written) for the rest of the run, with every key written together
    /// with it; so a file that exists but cannot be opened is never written over with defaults.
    /// Values held in memory before the call are replaced by the file's content.
    bool open(const std::string& path);
    /// Closes the database; values read afterwards come from memory.
    void close();
    /// Default database path in the user's data folder; empty when there is none.
    static std::string defaultPath();

    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    void setIntegerForKey(const std::string& key, int value);
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    void setBoolForKey(const std::string& key, bool value);
    /// Writes several keys (bools as 0/1) in one transaction: after a crash either all of them
    /// are stored or none is.
    void setValuesTogether(const std::vector<std::pair<std::string, int>>& keyValues);
    /// True when the key has a stored value.
    bool hasKey(const std::string& key);
    /// Removes every key (tests).
    void clear();

    /// Number of committed writes since start (tests and benchmarks).
    int64_t writeCount() const;
    /// Writes acknowledged in memory but not yet committed (the folder could not be written).
    int pendingWriteCount() const;
    /// True while a database connection is open.
    bool isOpen() const;
    /// True when values of this run are not reaching the file: it cannot be opened or written,
    /// or values are kept apart from it. False for a memory-only store that was never opened.
    bool savingFails() const;

    ~Settings();

private:
    Settings();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
