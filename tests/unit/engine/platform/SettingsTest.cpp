#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "unit/engine/platform/PlatformTestDir.h"

using engine::Settings;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

/// Files in `dir` whose name starts with `prefix`.
std::vector<std::string> filesStartingWith(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) {
            found.push_back(entry.path().string());
        }
    }
    return found;
}

/// Rows of the settings table read with a connection of our own, bypassing the store's cache.
int64_t rowCount(const std::string& path) {
    sqlite3* db = nullptr;
    int64_t count = -1;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM settings", -1, &st, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            count = sqlite3_column_int64(st, 0);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override { settings_->close(); }
    void TearDown() override { settings_->close(); }

    std::string dbPath() const { return dir_.file("settings.db"); }

    Settings* settings_ = Settings::getInstance();
    platform_test::TempDir dir_;
};

}  // namespace

TEST_F(SettingsTest, ValuesSurviveAReopenAndAreOnDiskAtOnce) {
    ASSERT_TRUE(settings_->open(dbPath()));
    const int64_t before = settings_->writeCount();
    settings_->setIntegerForKey("c.kv.tangram.h.q", 7);
    settings_->setIntegerForKey("negative", -123456);
    settings_->setBoolForKey("c.kv.tangram.conf.magnet", true);
    settings_->setIntegerForKey("c.kv.tangram.h.q", 8);  // the later write wins
    EXPECT_EQ(settings_->writeCount() - before, 4);
    // Committed before the call returned: another connection already sees the rows.
    EXPECT_EQ(rowCount(dbPath()), 3);

    settings_->close();
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(settings_->getIntegerForKey("c.kv.tangram.h.q"), 8);
    EXPECT_EQ(settings_->getIntegerForKey("negative"), -123456);
    EXPECT_TRUE(settings_->getBoolForKey("c.kv.tangram.conf.magnet"));
    EXPECT_TRUE(settings_->hasKey("negative"));
}

TEST_F(SettingsTest, ValuesWrittenTogetherAreCommittedInOneTransaction) {
    ASSERT_TRUE(settings_->open(dbPath()));
    settings_->setValuesTogether({{"tangram.w.m.d.1", 1}, {"tangram.w.c.w", 3}});
    EXPECT_TRUE(settings_->getBoolForKey("tangram.w.m.d.1"));
    EXPECT_EQ(rowCount(dbPath()), 2);
    settings_->close();
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_TRUE(settings_->getBoolForKey("tangram.w.m.d.1"));
    EXPECT_EQ(settings_->getIntegerForKey("tangram.w.c.w"), 3);
}

TEST_F(SettingsTest, MissingKeysGiveDefaultsAndClearRemovesEverything) {
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(settings_->getIntegerForKey("com.kv.tten.tutorial", 1), 1);
    EXPECT_TRUE(settings_->getBoolForKey("absent", true));
    EXPECT_FALSE(settings_->hasKey("absent"));
    settings_->setIntegerForKey("a", 1);
    settings_->setBoolForKey("b", false);
    EXPECT_FALSE(settings_->getBoolForKey("b", true));  // a stored false is not the default
    settings_->clear();
    EXPECT_FALSE(settings_->hasKey("a"));
    settings_->close();
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_FALSE(settings_->hasKey("a"));
    EXPECT_FALSE(settings_->hasKey("b"));
}

TEST_F(SettingsTest, KeysAreDataNotSql) {
    ASSERT_TRUE(settings_->open(dbPath()));
    const std::vector<std::string> keys = {"a'); DROP TABLE x;--", "'; DROP TABLE settings; --",
                                           "tangram.It's a \"map\".m.d.1", "tangram.Grüße.m.d.%s%n",
                                           "key with\nnewline"};
    for (size_t i = 0; i < keys.size(); ++i) {
        settings_->setIntegerForKey(keys[i], int(i) + 10);
    }
    settings_->close();
    ASSERT_EQ(rowCount(dbPath()), static_cast<int64_t>(keys.size()));
    ASSERT_TRUE(settings_->open(dbPath()));
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(settings_->getIntegerForKey(keys[i], -1), int(i) + 10) << keys[i];
    }
}

TEST_F(SettingsTest, BeforeOpenValuesStayInMemoryOnly) {
    settings_->setIntegerForKey("early", 5);
    EXPECT_EQ(settings_->getIntegerForKey("early"), 5);
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_FALSE(settings_->hasKey("early"));  // the file's content replaces memory-only values
    EXPECT_EQ(rowCount(dbPath()), 0);
}

namespace {

/// A real database of many keys cut short, so pages that the index points to are gone.
std::string truncatedDatabase(const std::string& dir) {
    const std::string path = dir + "/whole.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 2999) "
                 "INSERT INTO settings SELECT 'tangram.world.m.d.' || i, i FROM n;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    const std::string bytes = readBytes(path);
    EXPECT_GT(bytes.size(), 40000u);
    return bytes.substr(0, bytes.size() / 2);
}

/// A sound SQLite file of another program that happens to have a "settings" table.
std::string foreignDatabase(const std::string& dir) {
    const std::string path = dir + "/foreign.db";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE settings (name TEXT); INSERT INTO settings VALUES ('x');",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return readBytes(path);
}

}  // namespace

// Files with nothing readable in them (a readable rest is salvaged: see below).
TEST_F(SettingsTest, UnusableFileIsMovedAsideAndDefaultsAreUsed) {
    struct Case {
        const char* label;
        std::string bytes;
    };
    std::string garbage;
    for (int i = 0; i < 5000; ++i) {
        garbage += static_cast<char>((i * 7919) % 251);
    }
    const std::string truncated = truncatedDatabase(dir_.path());
    const std::vector<Case> cases = {
        {"garbage", garbage},
        {"text file", "c.kv.tangram.h.q=5\nc.kv.tangram.h.p=77\n"},
        {"header only", truncated.substr(0, 60)},
        {"another program's database", foreignDatabase(dir_.path())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        platform_test::TempDir dir;
        const std::string path = dir.file("settings.db");
        writeBytes(path, c.bytes);
        const int logged = engine::logLineCount();

        ASSERT_TRUE(settings_->open(path));
        EXPECT_FALSE(settings_->hasKey("tangram.world.m.d.1"));
        EXPECT_EQ(settings_->getIntegerForKey("c.kv.tangram.h.q", 5), 5);
        EXPECT_EQ(engine::logLineCount() - logged, 1);

        const auto moved = filesStartingWith(dir.path(), "settings.db.corrupt-");
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(readBytes(moved[0]) == c.bytes);  // kept as it was, for whoever looks into it

        settings_->setIntegerForKey("fresh", 1);
        settings_->close();
        ASSERT_TRUE(settings_->open(path));
        EXPECT_EQ(settings_->getIntegerForKey("fresh"), 1);
        settings_->close();
    }
}

TEST_F(SettingsTest, StaleLogOfAnUnusableFileIsNotReplayedIntoTheFreshOne) {
    // A log holding a committed change to a page other than the header page, copied while the
    // connection still had it; then the header of the main file is destroyed.
    const std::string path = dbPath();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "PRAGMA journal_mode=WAL;"
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                 "INSERT INTO settings VALUES ('old', 1); PRAGMA wal_checkpoint(TRUNCATE);"
                 "UPDATE settings SET value = 2 WHERE key = 'old';",
                 nullptr, nullptr, nullptr);
    const std::string log = readBytes(path + "-wal");
    ASSERT_FALSE(log.empty());
    sqlite3_close(db);
    std::string bytes = readBytes(path);
    ASSERT_GE(bytes.size(), 100u);
    bytes.replace(0, 100, std::string(100, 'x'));
    writeBytes(path, bytes);
    writeBytes(path + "-wal", log);

    ASSERT_TRUE(settings_->open(path));
    EXPECT_FALSE(settings_->hasKey("old"));
    settings_->setIntegerForKey("new", 2);
    settings_->close();
    ASSERT_TRUE(settings_->open(path));
    EXPECT_FALSE(settings_->hasKey("old"));
    EXPECT_EQ(settings_->getIntegerForKey("new"), 2);
    EXPECT_FALSE(filesStartingWith(dir_.path(), "settings.db.corrupt-").empty());
}

namespace {

/// Makes `dir` impossible to write into. Root ignores permission bits, so there a plain file
/// takes the folder's place instead (nothing can be created inside a file).
void makeUnwritable(const std::string& dir) {
    std::filesystem::create_directories(dir);
    chmod(dir.c_str(), 0555);
    if (access(dir.c_str(), W_OK) == 0) {
        std::filesystem::remove_all(dir);
        std::ofstream(dir) << "not a folder";
    }
}

void makeWritable(const std::string& dir) {
    if (std::filesystem::is_regular_file(dir)) {
        std::filesystem::remove(dir);
    }
    std::filesystem::create_directories(dir);
    chmod(dir.c_str(), 0755);
}

}  // namespace

TEST_F(SettingsTest, UnwritableFolderKeepsValuesAndWritesThemLater) {
    const std::string folder = dir_.file("data");
    const std::string path = folder + "/settings.db";
    makeUnwritable(folder);

    const int logged = engine::logLineCount();
    EXPECT_FALSE(settings_->open(path));
    settings_->setIntegerForKey("a", 1);
    settings_->setBoolForKey("b", true);
    settings_->setIntegerForKey("a", 5);
    settings_->setIntegerForKey("c", 3);
    EXPECT_EQ(engine::logLineCount() - logged, 1);   // the failure is told once, not per write
    EXPECT_EQ(settings_->getIntegerForKey("a"), 5);  // the game goes on with memory values
    EXPECT_TRUE(settings_->getBoolForKey("b"));
    EXPECT_EQ(settings_->pendingWriteCount(), 4);

    makeWritable(folder);
    settings_->setIntegerForKey("d", 4);  // the next write retries and catches up
    EXPECT_EQ(settings_->pendingWriteCount(), 0);
    EXPECT_TRUE(settings_->isOpen());
    settings_->close();

    ASSERT_TRUE(settings_->open(path));
    EXPECT_EQ(settings_->getIntegerForKey("a"), 5);
    EXPECT_TRUE(settings_->getBoolForKey("b"));
    EXPECT_EQ(settings_->getIntegerForKey("c"), 3);
    EXPECT_EQ(settings_->getIntegerForKey("d"), 4);
}

TEST(SettingsPath, DefaultPathIsInTheUserDataFolder) {
    platform_test::TempDir home;  // SDL creates the folder: keep it out of the real home
    const char* saved = std::getenv("XDG_DATA_HOME");
    const std::string savedValue = saved ? saved : "";
    setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::string path = Settings::defaultPath();
    if (saved) {
        setenv("XDG_DATA_HOME", savedValue.c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(path, home.path() + "/Collection/TangramCollection/settings.db");
    EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/Collection/TangramCollection"));
}

namespace {

/// A database written as the game writes it, holding `rows`.
void writeDatabase(const std::string& path, const std::vector<std::pair<std::string, int>>& rows) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db,
                 "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)",
                 nullptr, nullptr, nullptr);
    for (const auto& [key, value] : rows) {
        const std::string sql =
            "INSERT INTO settings VALUES ('" + key + "', " + std::to_string(value) + ")";
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

}  // namespace

TEST_F(SettingsTest, DamagedFileKeepsEveryReadableRowInTheNewOne) {
    // A save of 21 keys whose last 2 KB are cut off: the index page is damaged, every row of
    // the table is still readable.
    std::vector<std::pair<std::string, int>> rows;
    for (int i = 0; i < 21; ++i)
        rows.emplace_back("tangram.Beginner.m.d." + std::to_string(i), i * 3);
    writeDatabase(dbPath(), rows);
    std::string bytes = readBytes(dbPath());
    ASSERT_GT(bytes.size(), 4096u);
    bytes.resize(bytes.size() - 2048);
    writeBytes(dbPath(), bytes);

    ASSERT_TRUE(settings_->open(dbPath()));
    for (const auto& [key, value] : rows)
        EXPECT_EQ(settings_->getIntegerForKey(key, -1), value) << key;
    const auto moved = filesStartingWith(dir_.path(), "settings.db.corrupt-");
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_TRUE(readBytes(moved[0]) == bytes);  // the damaged file is kept aside untouched
    settings_->close();
    EXPECT_EQ(rowCount(dbPath()), 21);  // in the new file, not only in memory

    // Cut in half, a large file loses pages of its table: what is left is kept, and right.
    platform_test::TempDir dir;
    writeBytes(dir.file("settings.db"), truncatedDatabase(dir.path()));
    ASSERT_TRUE(settings_->open(dir.file("settings.db")));
    int kept = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string key = "tangram.world.m.d." + std::to_string(i);
        if (settings_->hasKey(key)) {
            ++kept;
            EXPECT_EQ(settings_->getIntegerForKey(key), i) << key;
        }
    }
    EXPECT_GT(kept, 1000);
}

TEST_F(SettingsTest, SalvageOfATableWhoseRowsComeRoundAgainEnds) {
    // A damaged file (found by fuzzing) whose table hands the same rows out again and again.
    writeBytes(dbPath(), readBytes(platform_test::fixture("looping_table.db")));
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(filesStartingWith(dir_.path(), "settings.db.corrupt-").size(), 1u);
    settings_->setIntegerForKey("after", 1);
    settings_->close();
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(settings_->getIntegerForKey("after"), 1);
}

TEST_F(SettingsTest, AKeyIndexThatDisagreesWithItsTableIsDamageToo) {
    // A file (found by fuzzing) whose table reads well and whose key index does not: a write
    // through the index was acknowledged and then missing after a reopen.
    writeBytes(dbPath(), readBytes(platform_test::fixture("index_disagrees.db")));
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(filesStartingWith(dir_.path(), "settings.db.corrupt-").size(), 1u);
    EXPECT_EQ(settings_->getIntegerForKey("c.kv.tangram.h.q"), 5);  // its readable rows stay
    settings_->setIntegerForKey("after", 1);
    settings_->close();
    ASSERT_TRUE(settings_->open(dbPath()));
    EXPECT_EQ(settings_->getIntegerForKey("after"), 1);
    EXPECT_EQ(settings_->getIntegerForKey("c.kv.tangram.version"), 2);
}

TEST_F(SettingsTest, FileThatCannotBeOpenedYetIsNeverWrittenOverWithDefaults) {
    writeDatabase(dbPath(), {{"level", 1}, {"exp", 8}, {"count", 6}, {"other", 3}});
    // A folder where the database's log must go: the file exists and is sound, but SQLite
    // cannot open it until the folder is gone (as with a full or read-only disk).
    const std::string blocker = dbPath() + "-wal";
    std::filesystem::create_directory(blocker);

    EXPECT_FALSE(settings_->open(dbPath()));
    EXPECT_TRUE(settings_->savingFails());
    // The run goes on from defaults: experience with level, a solved flag with its count.
    EXPECT_EQ(settings_->getIntegerForKey("level", 0), 0);
    settings_->setValuesTogether({{"exp", 3}, {"level", 0}});
    settings_->setValuesTogether({{"flag.x", 1}, {"count", 1}});
    settings_->setIntegerForKey("new", 7);  // the file has no value for it
    EXPECT_EQ(settings_->pendingWriteCount(), 3);

    std::filesystem::remove(blocker);
    settings_->setIntegerForKey("later", 2);  // the next write opens and reads the file
    EXPECT_TRUE(settings_->isOpen());
    EXPECT_EQ(settings_->pendingWriteCount(), 0);
    EXPECT_EQ(settings_->getIntegerForKey("exp"), 3);    // the run keeps its own view...
    EXPECT_EQ(settings_->getIntegerForKey("other"), 3);  // ...and sees the file's other values
    settings_->setIntegerForKey("exp", 4);               // kept apart for the rest of the run
    EXPECT_TRUE(settings_->savingFails());
    settings_->close();

    ASSERT_TRUE(settings_->open(dbPath()));
    const std::pair<const char*, int> expected[] = {{"level", 1}, {"exp", 8}, {"count", 6},
                                                    {"other", 3}, {"new", 7}, {"later", 2}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(settings_->getIntegerForKey(key, -1), value) << key;
    EXPECT_FALSE(settings_->hasKey("flag.x"));  // written with a count kept apart: apart too
    EXPECT_FALSE(settings_->savingFails());
}
