#include "engine/platform/Settings.h"

#include <SDL.h>
#include <sqlite3.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <ctime>
#include <deque>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/platform/BrowserPage.h"

namespace engine {
namespace {

constexpr const char* PREF_ORG = "Collection";
constexpr const char* PREF_APP = "TangramCollection";
constexpr const char* DATABASE_FILE = "settings.db";
// Long enough to ride out a checkpoint by another instance, short enough not to freeze a frame
// for long when the file stays locked (the write is then retried later).
constexpr int BUSY_TIMEOUT_MS = 200;
constexpr int MAX_MOVE_ASIDE_ATTEMPTS = 100;
// Jumps past damaged pages while salvaging: doubling skips cover every rowid in 63 tries.
constexpr int MAX_SALVAGE_PROBES = 63;
// Rows and probes of one salvage, far above any store's few hundred keys.
constexpr int MAX_SALVAGE_STEPS = 1 << 20;

// WAL with synchronous=FULL: a commit is one append plus one fsync of the log, and a write
// cut short by a crash is simply not in the log, so the file is never half-written. A commit
// costs about a quarter of a millisecond (bench/settings_bench.cpp; a rollback journal costs
// three to four times more), so writes stay on the calling thread and are durable on return.
constexpr const char* PRAGMAS =
    "PRAGMA journal_mode=WAL;"
    "PRAGMA synchronous=FULL;";
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* SELECT_ALL = "SELECT key, value FROM settings";
constexpr const char* UPSERT =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) "
    "ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE_ALL = "DELETE FROM settings";
// Walks the table itself, never an index, so a damaged index page does not hide any row.
constexpr const char* SALVAGE_FROM =
    "SELECT rowid, key, value FROM settings NOT INDEXED WHERE rowid > ?1 ORDER BY rowid";

enum class ConnectResult { OK, UNUSABLE, FAILED };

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
    // False until the file's content has been read. Until then every value the game sees is a
    // default or its own write, so a file that exists but cannot be opened yet must not be
    // written over with them.
    bool fileRead = false;
    std::unordered_set<std::string> seenUnread;  // keys read or written before the file was read
    // Keys whose value this run keeps to itself: it changed them from a default while the file
    // held a real value. They are never written, for the rest of the run.
    std::unordered_set<std::string> apart;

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
        return isUnusableFile(code) ? ConnectResult::UNUSABLE : ConnectResult::FAILED;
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
        sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
        if ((rc = quickCheck(error)) != SQLITE_OK) {
            disconnect();
            return isUnusableFile(rc) ? ConnectResult::UNUSABLE : ConnectResult::FAILED;
        }
        bool hasTable = false;
        if ((rc = tableExists(hasTable)) != SQLITE_OK) {
            return fail(rc, error);
        }
        // A table of another shape (a foreign file that happens to be SQLite) is unusable too.
        if (hasTable && (rc = prepareStatements()) != SQLITE_OK) {
            const bool wrongShape = (rc & 0xff) == SQLITE_ERROR;
            const ConnectResult result = fail(rc, error);
            return wrongShape ? ConnectResult::UNUSABLE : result;
        }
        if ((rc = sqlite3_exec(db, PRAGMAS, nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (!hasTable &&
             ((rc = sqlite3_exec(db, CREATE_TABLE, nullptr, nullptr, nullptr)) != SQLITE_OK ||
              (rc = prepareStatements()) != SQLITE_OK)) ||
            (rc = readRows(rows)) != SQLITE_OK) {
            return fail(rc, error);
        }
        return ConnectResult::OK;
    }

    int prepareStatements() {
        int rc = sqlite3_prepare_v2(db, UPSERT, -1, &upsert, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_prepare_v2(db, DELETE_ALL, -1, &deleteAll, nullptr);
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
        // The full check, not quick_check: a key index that disagrees with its table passes
        // the quick one, and a write through it is then lost. A store of a few hundred keys
        // checks in well under a millisecond.
        int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        if (rc == SQLITE_OK) {
            rc = sqlite3_step(check);
            if (rc == SQLITE_ROW) {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
                std::string verdict = text ? text : "";
                std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // one log line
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
        int rc = sqlite3_prepare_v2(db, SELECT_ALL, -1, &select, nullptr);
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
        for (int n = 2; fileExists(target) && n <= MAX_MOVE_ASIDE_ATTEMPTS; ++n) {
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

    /// Every row of the damaged file at `path` that can still be read, without changing a byte
    /// of it (opened immutable: no lock, no log, no shared memory).
    std::unordered_map<std::string, int> salvageRows() const {
        std::unordered_map<std::string, int> rows;
        sqlite3* damaged = nullptr;
        const std::string uri = "file:" + path + "?immutable=1";
        if (sqlite3_open_v2(uri.c_str(), &damaged, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                            nullptr) == SQLITE_OK) {
            // A schema naming pages past the end of a cut file would refuse every query;
            // this read-only connection may ignore that.
            sqlite3_exec(damaged, "PRAGMA writable_schema=ON", nullptr, nullptr, nullptr);
            sqlite3_stmt* select = nullptr;
            if (sqlite3_prepare_v2(damaged, SALVAGE_FROM, -1, &select, nullptr) == SQLITE_OK) {
                salvageInto(select, rows);
            }
            sqlite3_finalize(select);
        }
        sqlite3_close_v2(damaged);
        return rows;
    }

    /// Reads rows in rowid order; where a page cannot be read, probes further and further
    /// past the last good row for the rows behind the damage. A damaged tree can hand rows
    /// out of order or in a loop: a row not past the last one counts as damage, and the whole
    /// salvage is bounded.
    static void salvageInto(sqlite3_stmt* select, std::unordered_map<std::string, int>& rows) {
        sqlite3_int64 after = 0;  // rowid of the last row read
        int steps = 0;
        for (int misses = 0; misses < MAX_SALVAGE_PROBES && steps < MAX_SALVAGE_STEPS;) {
            const sqlite3_int64 jump = misses == 0 ? 0 : sqlite3_int64{1} << (misses - 1);
            if (after > std::numeric_limits<sqlite3_int64>::max() - jump) {
                return;
            }
            sqlite3_bind_int64(select, 1, after + jump);
            bool gotRow = false;
            int rc = SQLITE_OK;
            while (++steps < MAX_SALVAGE_STEPS && (rc = sqlite3_step(select)) == SQLITE_ROW) {
                const sqlite3_int64 rowid = sqlite3_column_int64(select, 0);
                if (rowid <= after) {
                    rc = SQLITE_CORRUPT;
                    break;
                }
                const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select, 1));
                if (key && sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
                    rows[std::string(key, static_cast<size_t>(sqlite3_column_bytes(select, 1)))] =
                        clampToInt(sqlite3_column_int64(select, 2));
                }
                after = rowid;
                gotRow = true;
            }
            sqlite3_reset(select);
            if (rc == SQLITE_DONE) {
                return;  // read to the end of the table
            }
            misses = gotRow ? 1 : misses + 1;
        }
    }

    /// One write of all `rows` (the salvage of a damaged file into its new one).
    static Write rowsWrite(const std::unordered_map<std::string, int>& rows) {
        Write all;
        auto it = rows.begin();
        all.key = it->first;
        all.value = it->second;
        all.together.assign(++it, rows.end());
        return all;
    }

    bool writeRows(const std::unordered_map<std::string, int>& rows) {
        return rows.empty() || commit(rowsWrite(rows));
    }

    /// Connects, moving an unusable file aside first after salvaging its readable rows into
    /// the new file. False when no database can be used; `rows` then still holds the salvage.
    bool connectOrReplace(std::unordered_map<std::string, int>& rows, bool& replaced) {
        std::string error;
        ConnectResult result = connect(rows, error);
        if (result == ConnectResult::UNUSABLE) {
            std::unordered_map<std::string, int> salvaged = salvageRows();
            const std::string moved = moveAside();
            if (moved.empty()) {
                noteFailure("unusable database (" + error + ") that cannot be moved aside");
                return false;
            }
            log("Settings: " + path + " is not a usable database (" + error + "); moved aside to " +
                moved + "; " + std::to_string(salvaged.size()) + " readable values kept");
            replaced = true;
            rows.clear();
            result = connect(rows, error);
            if (result == ConnectResult::OK && !writeRows(salvaged)) {
                disconnect();
                result = ConnectResult::FAILED;
                error = "the readable values could not be written into the new file";
            }
            rows = std::move(salvaged);
        }
        if (result != ConnectResult::OK) {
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
        if (!fileRead) {
            adoptLateRead(rows);
            return true;
        }
        if (replaced) {
            // The new file holds only what could be salvaged: the run's values are newer.
            pending.clear();
            for (const auto& [key, value] : values) {
                pending.push_back({false, key, value, {}});
            }
            return true;
        }
        if (!clearPending()) {
            values.insert(rows.begin(), rows.end());  // keys set this run win
        }
        return true;
    }

    bool clearPending() const {
        for (const Write& w : pending) {
            if (w.clearAll) return true;
        }
        return false;
    }

    /// The file is read for the first time after the run has gone on with defaults. A key the
    /// run saw as a default while the file holds a value is kept apart, and so is every key
    /// written together with one; the file's values stand, the run's other writes go in.
    void adoptLateRead(const std::unordered_map<std::string, int>& rows) {
        fileRead = true;
        if (clearPending()) {
            seenUnread.clear();
            return;  // the run wiped the store on purpose (tests): it wins as a whole
        }
        for (const std::string& key : seenUnread) {
            if (rows.count(key)) apart.insert(key);
        }
        seenUnread.clear();
        // A write that touches a key kept apart is kept apart whole, which can pull in keys of
        // earlier writes: repeat until nothing changes.
        for (bool grew = true; grew;) {
            grew = false;
            for (const Write& w : pending) {
                if (touchesApart(w)) grew = keepApart(w) || grew;
            }
        }
        std::deque<Write> kept;
        for (Write& w : pending) {
            if (!touchesApart(w)) kept.push_back(std::move(w));
        }
        pending.swap(kept);
        for (const auto& [key, value] : rows) {
            if (!apart.count(key)) values[key] = value;
        }
        if (!apart.empty()) {
            log("Settings: " + path + " can be read again; " + std::to_string(apart.size()) +
                " values this run changed from defaults are kept apart and will not be saved");
        }
    }

    bool touchesApart(const Write& w) const {
        if (w.clearAll) return false;
        if (apart.count(w.key)) return true;
        for (const auto& kv : w.together) {
            if (apart.count(kv.first)) return true;
        }
        return false;
    }

    /// Marks every key of `w` as kept apart; true when one was not yet.
    bool keepApart(const Write& w) {
        bool added = apart.insert(w.key).second;
        for (const auto& kv : w.together) added = apart.insert(kv.first).second || added;
        return added;
    }

    void see(const std::string& key) {
        if (!fileRead && !path.empty()) seenUnread.insert(key);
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

    bool exec(const char* sql) {
        return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    }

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
        bool committed = false;
        while (!pending.empty()) {
            if (!commit(pending.front())) {
                disconnect();  // the next write starts from a fresh connection
                break;
            }
            pending.pop_front();
            committed = true;
        }
        // In a page the file lives in memory until the page's storage holds a copy.
        if (committed) BrowserPage::persistSaves();
        if (!pending.empty()) {
            return;
        }
        if (failureLogged) {
            failureLogged = false;
            log("Settings: writing " + path + " works again; pending values written");
        }
    }

    void record(Write w) {
        if (w.clearAll) {
            values.clear();
            apart.clear();
        } else {
            values[w.key] = w.value;
            for (const auto& [key, value] : w.together) values[key] = value;
            see(w.key);
            for (const auto& kv : w.together) see(kv.first);
        }
        if (path.empty()) {
            return;
        }
        if (touchesApart(w)) {
            keepApart(w);  // the game goes on with it; the file keeps its own value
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
    s.apart.clear();
    s.seenUnread.clear();
    s.failureLogged = false;
    s.fileRead = false;
    s.path = path;
    if (path.empty()) {
        s.noteFailure("empty path");
        return false;
    }
    std::unordered_map<std::string, int> rows;
    bool replaced = false;
    if (!s.connectOrReplace(rows, replaced)) {
        if (replaced) {
            // Salvaged from a damaged file, but the new one cannot be written yet.
            s.fileRead = true;
            s.values = rows;
            if (!rows.empty()) s.pending.push_back(Impl::rowsWrite(rows));
        }
        return false;
    }
    s.fileRead = true;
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
    s.apart.clear();
    s.seenUnread.clear();
    s.disconnect();
    s.path.clear();
}

std::string Settings::defaultPath() {
    char* folder = SDL_GetPrefPath(PREF_ORG, PREF_APP);
    if (!folder) {
        log(std::string("Settings: no user data folder (") + SDL_GetError() + ")");
        return {};
    }
    std::string path = std::string(folder) + DATABASE_FILE;
    SDL_free(folder);
    return path;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) {
    impl_->see(key);
    const auto it = impl_->values.find(key);
    return it == impl_->values.end() ? defaultValue : it->second;
}

void Settings::setIntegerForKey(const std::string& key, int value) {
    impl_->record({false, key, value, {}});
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) {
    impl_->see(key);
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

bool Settings::hasKey(const std::string& key) {
    impl_->see(key);
    return impl_->values.count(key) != 0;
}

void Settings::clear() { impl_->record({true, {}, 0, {}}); }

int64_t Settings::writeCount() const { return impl_->writes; }

int Settings::pendingWriteCount() const { return static_cast<int>(impl_->pending.size()); }

bool Settings::isOpen() const { return impl_->db != nullptr; }

bool Settings::savingFails() const {
    const Impl& s = *impl_;
    return !s.path.empty() && (!s.db || !s.pending.empty() || !s.apart.empty());
}

}  // namespace engine
