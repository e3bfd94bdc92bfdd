#include "engine/platform/Settings.h"

#include <SDL.h>
#include <sqlite3.h>

#include <climits>
#include <cstdio>
#include <ctime>
#include <deque>
#include <unordered_map>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kPrefOrg = "Collection";
constexpr const char* kPrefApp = "TangramCollection";
constexpr const char* kDatabaseFile = "settings.db";
// Long enough to ride out a checkpoint by another instance, short enough not to freeze a frame
// for long when the file stays locked (the write is then retried later).
constexpr int kBusyTimeoutMs = 200;
constexpr int kMaxMoveAsideAttempts = 100;

// WAL with synchronous=FULL: a commit is one append plus one fsync of the log, and a write
// cut short by a crash is simply not in the log, so the file is never half-written. A commit
// costs about a quarter of a millisecond (bench/settings_bench.cpp; a rollback journal costs
// three to four times more), so writes stay on the calling thread and are durable on return.
constexpr const char* kPragmas =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;";
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSelectAll = "SELECT key, value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM settings";

enum class ConnectResult { Ok, Unusable, Failed };

/// True for errors that say the file is not (or no longer) a database we can use, as opposed
/// to errors of access (permissions, missing folder, locks, full disk).
bool isUnusableFile(int code) {
    const int primary = code & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string utcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &parts);
    return buffer;
}

bool fileExists(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        return false;
    }
    std::fclose(f);
    return true;
}

int clampToInt(sqlite3_int64 value) {
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

}  // namespace

struct Settings::Impl {
    /// One acknowledged write, kept until it is committed.
    struct Write {
        bool clearAll = false;
        std::string key;
        int value = 0;
        /// Further keys committed in the same transaction as `key`.
        std::vector<std::pair<std::string, int>> together;
    };

    std::string path;  // empty: memory only
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
    std::unordered_map<std::string, int> values;  // every known key: reads never touch the disk
    std::deque<Write> pending;                    // in order of the calls that made them
    bool failureLogged = false;
    int64_t writes = 0;

    ~Impl() { disconnect(); }

    void disconnect() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(deleteAll);
        upsert = deleteAll = nullptr;
        if (db) {
            sqlite3_close_v2(db);
        }
        db = nullptr;
    }

    ConnectResult fail(int code, std::string& error) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
        disconnect();
        return isUnusableFile(code) ? ConnectResult::Unusable : ConnectResult::Failed;
    }

    /// Opens `path`, checks it and prepares the statements; `rows` receives its content.
    /// Nothing is changed in a file until it has passed the checks, so a file moved aside
    /// keeps the bytes it had.
    ConnectResult connect(std::unordered_map<std::string, int>& rows, std::string& error) {
        disconnect();
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            return fail(rc, error);
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        if ((rc = quickCheck(error)) != SQLITE_OK) {
            disconnect();
            return isUnusableFile(rc) ? ConnectResult::Unusable : ConnectResult::Failed;
        }
        bool hasTable = false;
        if ((rc = tableExists(hasTable)) != SQLITE_OK) {
            return fail(rc, error);
        }
        // A table of another shape (a foreign file that happens to be SQLite) is unusable too.
        if (hasTable && (rc = prepareStatements()) != SQLITE_OK) {
            const bool wrongShape = (rc & 0xff) == SQLITE_ERROR;
            const ConnectResult result = fail(rc, error);
            return wrongShape ? ConnectResult::Unusable : result;
        }
        if ((rc = sqlite3_exec(db, kPragmas, nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (!hasTable &&
             ((rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr)) != SQLITE_OK ||
              (rc = prepareStatements()) != SQLITE_OK)) ||
            (rc = readRows(rows)) != SQLITE_OK) {
            return fail(rc, error);
        }
        return ConnectResult::Ok;
    }

    int prepareStatements() {
        int rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v2(db, kDeleteAll, -1, &deleteAll, nullptr);
        }
        return rc;
    }

    int tableExists(bool& exists) {
        sqlite3_stmt* query = nullptr;
        int rc = sqlite3_prepare_v2(
            db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1,
            &query, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(query);
            exists = rc == SQLITE_ROW;
            rc = (rc == SQLITE_ROW || rc == SQLITE_DONE) ? SQLITE_OK : rc;
        }
        sqlite3_finalize(query);
        return rc;
    }

    int quickCheck(std::string& error) {
        sqlite3_stmt* check = nullptr;
        int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                const std::string verdict = text ? text : "";
                rc = verdict == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
                if (rc != SQLITE_OK) {
                    error = "integrity check: " + verdict;
                }
            } else {
                error = sqlite3_errmsg(db);
            }
        } else {
            error = sqlite3_errmsg(db);
        }
        sqlite3_finalize(check);
        return rc;
    }

    int readRows(std::unordered_map<std::string, int>& rows) {
        sqlite3_stmt* select = nullptr;
        int rc = sqlite3_prepare_v2(db, kSelectAll, -1, &select, nullptr);
        while (rc == SQLITE_OK && (rc = sqlite3_step(select)) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            const int length = sqlite3_column_bytes(select, 0);
            if (key) {
                rows[std::string(key, static_cast<size_t>(length))] =
                    clampToInt(sqlite3_column_int64(select, 1));
            }
            rc = SQLITE_OK;
        }
        sqlite3_finalize(select);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    /// Renames the unusable file (and its log) to "<name>.corrupt-<UTC time>"; the new name, or
    /// empty when the folder does not allow it.
    std::string moveAside() {
        const std::string base = path + ".corrupt-" + utcStamp();
        std::string target = base;
        for (int n = 2; fileExists(target) && n <= kMaxMoveAsideAttempts; ++n) {
            target = base + "-" + std::to_string(n);
        }
        if (std::rename(path.c_str(), target.c_str()) != 0) {
            return {};
        }
        // A stale log must not be replayed into the fresh database.
        for (const char* suffix : {"-wal", "-journal"}) {
            const std::string side = path + suffix;
            if (fileExists(side)) {
                std::rename(side.c_str(), (target + suffix).c_str());
            }
        }
        std::remove((path + "-shm").c_str());
        return target;
    }

    /// Connects, moving an unusable file aside first. False when no database can be used.
    bool connectOrReplace(std::unordered_map<std::string, int>& rows, bool& replaced) {
        std::string error;
        ConnectResult result = connect(rows, error);
        if (result == ConnectResult::Unusable) {
            const std::string moved = moveAside();
            if (moved.empty()) {
                noteFailure("unusable database (" + error + ") that cannot be moved aside");
                return false;
            }
            log("Settings: " + path + " is not a usable database (" + error + "); moved aside to " +
                moved + "; starting with defaults");
            replaced = true;
            rows.clear();
            result = connect(rows, error);
        }
        if (result != ConnectResult::Ok) {
            noteFailure(error);
            return false;
        }
        return true;
    }

    /// Reconnects after a failure without losing what this run already holds in memory.
    bool reconnect() {
        std::unordered_map<std::string, int> rows;
        bool replaced = false;
        if (!connectOrReplace(rows, replaced)) {
            return false;
        }
        if (replaced) {
            // The new file is empty: everything the run knows has to be written again.
            pending.clear();
            for (const auto& [key, value] : values) {
                pending.push_back({false, key, value, {}});
            }
            return true;
        }
        bool clearPending = false;
        for (const Write& w : pending) {
            clearPending = clearPending || w.clearAll;
        }
        if (!clearPending) {
            values.insert(rows.begin(), rows.end());  // keys set this run win
        }
        return true;
    }

    void noteFailure(const std::string& error) {
        if (failureLogged) {
            return;
        }
        failureLogged = true;
        log("Settings: cannot write " + path + " (" + error +
            "); keeping values in memory and retrying on later writes");
    }

    bool upsertOne(const std::string& key, int value) {
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(upsert, 2, value);
        const int rc = sqlite3_step(upsert);
        sqlite3_reset(upsert);
        sqlite3_clear_bindings(upsert);
        return rc == SQLITE_DONE;
    }

    bool exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    bool commit(const Write& w) {
        bool ok = false;
        if (w.clearAll) {
            ok = sqlite3_step(deleteAll) == SQLITE_DONE;
            sqlite3_reset(deleteAll);
        } else if (w.together.empty()) {
            ok = upsertOne(w.key, w.value);
        } else {
            ok = exec("BEGIN IMMEDIATE") && upsertOne(w.key, w.value);
            for (const auto& [key, value] : w.together) ok = ok && upsertOne(key, value);
            ok = ok && exec("COMMIT");
            if (!ok) exec("ROLLBACK");
        }
        if (ok) {
            writes += 1 + static_cast<int64_t>(w.together.size());
            return true;
        }
        noteFailure(sqlite3_errmsg(db));
        return false;
    }

    /// Commits every pending write in order, each as its own transaction.
    void writePending() {
        if (path.empty()) {
            pending.clear();
            return;
        }
        if (!db && !reconnect()) {
            return;
        }
        while (!pending.empty()) {
            if (!commit(pending.front())) {
                disconnect();  // the next write starts from a fresh connection
                return;
            }
            pending.pop_front();
        }
        if (failureLogged) {
            failureLogged = false;
            log("Settings: writing " + path + " works again; pending values written");
        }
    }

    void record(Write w) {
        if (w.clearAll) {
            values.clear();
        } else {
            values[w.key] = w.value;
            for (const auto& [key, value] : w.together) values[key] = value;
        }
        if (path.empty()) {
            return;
        }
        pending.push_back(std::move(w));
        writePending();
    }
};

Settings::Settings() : impl_(std::make_unique<Impl>()) {}

Settings::~Settings() { close(); }

Settings* Settings::getInstance() {
    static Settings instance;
    return &instance;
}

bool Settings::open(const std::string& path) {
    close();
    Impl& s = *impl_;
    s.values.clear();
    s.pending.clear();
    s.failureLogged = false;
    s.path = path;
    if (path.empty()) {
        s.noteFailure("empty path");
        return false;
    }
    std::unordered_map<std::string, int> rows;
    bool replaced = false;
    if (!s.connectOrReplace(rows, replaced)) {
        return false;
    }
    s.values.swap(rows);
    return true;
}

void Settings::close() {
    Impl& s = *impl_;
    if (!s.path.empty()) {
        s.writePending();
        if (!s.pending.empty()) {
            log("Settings: " + std::to_string(s.pending.size()) + " values for " + s.path +
                " could not be written before closing");
        }
    }
    s.pending.clear();
    s.disconnect();
    s.path.clear();
}

std::string Settings::defaultPath() {
    char* folder = SDL_GetPrefPath(kPrefOrg, kPrefApp);
    if (!folder) {
        log(std::string("Settings: no user data folder (") + SDL_GetError() + ")");
        return {};
    }
    std::string path = std::string(folder) + kDatabaseFile;
    SDL_free(folder);
    return path;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    const auto it = impl_->values.find(key);
    return it == impl_->values.end() ? defaultValue : it->second;
}

void Settings::setIntegerForKey(const std::string& key, int value) {
    impl_->record({false, key, value, {}});
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    const auto it = impl_->values.find(key);
    return it == impl_->values.end() ? defaultValue : it->second != 0;
}

void Settings::setBoolForKey(const std::string& key, bool value) {
    impl_->record({false, key, value ? 1 : 0, {}});
}

void Settings::setValuesTogether(const std::vector<std::pair<std::string, int>>& keyValues) {
    if (keyValues.empty()) return;
    Impl::Write w{false, keyValues.front().first, keyValues.front().second, {}};
    w.together.assign(keyValues.begin() + 1, keyValues.end());
    impl_->record(std::move(w));
}

bool Settings::hasKey(const std::string& key) { return impl_->values.count(key) != 0; }

void Settings::clear() { impl_->record({true, {}, 0, {}}); }

int64_t Settings::writeCount() const { return impl_->writes; }

int Settings::pendingWriteCount() const { return static_cast<int>(impl_->pending.size()); }

bool Settings::isOpen() const { return impl_->db != nullptr; }

}  // namespace engine
