/*
 * Reads small register fixtures into worlds and maps, then checks the lists, the active map and
 * the progress kept in the settings store. The register is a singleton that caches what it reads,
 * so each test destroys it and clears the store before starting. Tests that prepare stored values
 * must write them before the first query, because later changes to a key are not seen. Solving a
 * map goes through the active world, which links the map's own flag to its world's count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"

namespace {

// Built from a path given at compile time, so the tests do not depend on the working directory.
const std::string FIXTURES = std::string(TC_TEST_DIR) + "/unit/tangram_register/fixtures";

// Every test starts from an empty settings store and a register that has read nothing.
class TangramRegisterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Settings::getInstance()->open(settingsPath()));
        engine::Settings::getInstance()->clear();
        engine::FileUtils::getInstance()->setSearchPaths({FIXTURES});
        // Drops worlds, maps and cached settings left by an earlier test; the next getInstance()
        // starts afresh from the cleared store.
        TangramDB::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }
    void TearDown() override {
        TangramDB::destroyInstance();
        // What the end of a frame does: maps made by the register are handed back.
        engine::AutoreleasePool::instance().drain();
        // The store is closed before its file is deleted below.
        engine::Settings::getInstance()->close();
        // With an error code passed in, remove() reports failure there and does not throw, so a
        // file that cannot be deleted does not fail the test.
        std::error_code ignored;
        std::filesystem::remove(settingsPath(), ignored);
    }

    // The process id keeps test processes running side by side from sharing one settings file.
    static std::string settingsPath() {
        return ::testing::TempDir() + "tangram_register_" + std::to_string(getpid()) + ".db";
    }

    // Asked for anew on each call, because a test may destroy the instance midway and a kept
    // pointer would then dangle.
    static TangramDB* reg() { return TangramDB::getInstance(); }

    // Lists the names in register order, so one comparison checks count, order and content
    // together.
    static std::vector<std::string> mapNames(const TangramWorld* world) {
        std::vector<std::string> names;
        names.reserve(world->getMapCount());
        for (int i = 0; i < world->getMapCount(); ++i) {
            names.push_back(world->getMap(i)->getName());
        }
        return names;
    }
};

// A map goes to the world most recently started in file order, not to the element that encloses
// it. A world without maps, such as beta, still takes an index.
TEST_F(TangramRegisterTest, MapsJoinTheLastWorldWhateverTheNesting) {
    ASSERT_TRUE(reg()->readRegisterFile("nested"));
    ASSERT_EQ(reg()->getWorldCount(), 3);
    EXPECT_EQ(reg()->getWorld(0)->getName(), "alpha");
    EXPECT_EQ(mapNames(reg()->getWorld(0)), (std::vector<std::string>{"a1", "a2", "a3"}));
    EXPECT_EQ(reg()->getWorld(1)->getName(), "beta");
    EXPECT_EQ(reg()->getWorld(1)->getMapCount(), 0);
    // A missing "n" gives an empty name, for worlds and maps alike.
    EXPECT_EQ(reg()->getWorld(2)->getName(), "");
    EXPECT_EQ(mapNames(reg()->getWorld(2)), (std::vector<std::string>{""}));
}

// A map with no world to join is skipped without making the read fail, so the result is still
// true.
TEST_F(TangramRegisterTest, MapBeforeAnyWorldIsDropped) {
    EXPECT_TRUE(reg()->readRegisterFile("orphan"));
    ASSERT_EQ(reg()->getWorldCount(), 1);
    EXPECT_EQ(mapNames(reg()->getWorld(0)), (std::vector<std::string>{"g1"}));
}

TEST_F(TangramRegisterTest, UnreadableOrMalformedFileKeepsWhatWasRead) {
    EXPECT_FALSE(reg()->readRegisterFile("no-such-register"));
    EXPECT_EQ(reg()->getWorldCount(), 0);

    // False does not mean that nothing was loaded: both worlds read before the break stay, with
    // the map e1 in the second.
    EXPECT_FALSE(reg()->readRegisterFile("truncated"));
    ASSERT_EQ(reg()->getWorldCount(), 2);
    EXPECT_EQ(mapNames(reg()->getWorld(1)), (std::vector<std::string>{"e1"}));
}

TEST_F(TangramRegisterTest, SplitCountsTheWorldsOfTheFirstFile) {
    engine::FileUtils::getInstance()->setSearchPaths({FIXTURES + "/split"});
    reg()->loadRegister();
    EXPECT_EQ(reg()->getWorldCount(), 2);
    // The split equals the world count here, so no world lies beyond the first file's share.
    EXPECT_EQ(reg()->getRegisterSplit(), 2);
}

TEST_F(TangramRegisterTest, SecondFileContinuesTheFirstAndLoadsOnlyOnce) {
    engine::FileUtils::getInstance()->setSearchPaths({FIXTURES + "/both"});
    reg()->loadRegister();
    // The second call must add nothing; reading the files again would append their worlds a second
    // time.
    reg()->loadRegister();
    ASSERT_EQ(reg()->getWorldCount(), 3);
    EXPECT_EQ(reg()->getRegisterSplit(), 2);
    // The second file's leading map belongs to the first file's last world.
    EXPECT_EQ(mapNames(reg()->getWorld(1)), (std::vector<std::string>{"f3"}));
    EXPECT_EQ(reg()->getWorld(2)->getName(), "third");
}

// The setters take any index and the check is made when the map is asked for, so callers must be
// ready for null.
TEST_F(TangramRegisterTest, ActiveMapIsNullOutsideTheRegister) {
    ASSERT_TRUE(reg()->readRegisterFile("nested"));
    reg()->setActiveWorldIndex(0);
    reg()->setActiveMapIndex(2);
    ASSERT_NE(reg()->getActiveMap(), nullptr);
    EXPECT_EQ(reg()->getActiveMap()->getName(), "a3");

    struct Case {
        int world;
        int map;
    };
    // The three worlds hold 3, 0 and 1 maps. The cases are a world past the end, a negative world,
    // a map past a3, a negative map, and the first map of the empty beta.
    for (const Case c : {Case{3, 0}, Case{-1, 0}, Case{0, 3}, Case{0, -1}, Case{1, 0}}) {
        reg()->setActiveWorldIndex(c.world);
        reg()->setActiveMapIndex(c.map);
        EXPECT_EQ(reg()->getActiveMap(), nullptr) << c.world << "/" << c.map;
        EXPECT_EQ(reg()->getActiveMapExp(), 0);
    }
    // The game mode is still 2 although the last case left no active map.
    EXPECT_EQ(TangramDB::getActiveGameMode(), 2);
}

TEST_F(TangramRegisterTest, MagnetIsSavedOnlyWhenItChanges) {
    auto* settings = engine::Settings::getInstance();
    EXPECT_FALSE(reg()->isMagnetOn());
    const int64_t before = settings->writeCount();
    reg()->enableMagnetFunc(false);
    // Turning off a magnet that is already off writes nothing, which spares the store needless
    // saves.
    EXPECT_EQ(settings->writeCount(), before);

    reg()->enableMagnetFunc(true);
    EXPECT_EQ(settings->writeCount(), before + 1);
    // A new instance has no cached value, so a true answer can only come from the store.
    TangramDB::destroyInstance();
    EXPECT_TRUE(reg()->isMagnetOn());
}

TEST_F(TangramRegisterTest, WorldSolvedCountIsReadLazilyAndSavedAtOnce) {
    auto* settings = engine::Settings::getInstance();
    // Stored before the register is read, so the first query finds it. The key ends in the world's
    // name; 2 of alpha's 3 maps is not yet done.
    settings->setIntegerForKey("tangram.w.c.alpha", 2);
    ASSERT_TRUE(reg()->readRegisterFile("nested"));
    TangramWorld* alpha = reg()->getWorld(0);
    EXPECT_EQ(alpha->getDoneCount(), 2);
    EXPECT_FALSE(alpha->isDone());

    // The count is cached after the first read.
    settings->setIntegerForKey("tangram.w.c.alpha", 0);
    EXPECT_EQ(alpha->getDoneCount(), 2);

    // The new count builds on the cached 2 and not on the 0 now in the store, so 3 is saved and
    // overwrites the outside change.
    alpha->addDoneMap();
    EXPECT_TRUE(alpha->isDone());
    EXPECT_EQ(settings->getIntegerForKey("tangram.w.c.alpha", 0), 3);
    // An empty world counts as done.
    EXPECT_TRUE(reg()->getWorld(1)->isDone());
}

TEST_F(TangramRegisterTest, MapSolvedStateIsReadOnceAndRaisesTheActiveWorld) {
    auto* settings = engine::Settings::getInstance();
    ASSERT_TRUE(reg()->readRegisterFile("nested"));
    // setDone() raises the count of the active world, so the index must be set before a map is
    // solved.
    reg()->setActiveWorldIndex(0);
    TangramWorld* alpha = reg()->getWorld(0);
    TangramMap* a1 = alpha->getMap(0);

    EXPECT_FALSE(a1->isDone("alpha"));
    // A key changed behind the map's back is not read again in this run.
    settings->setBoolForKey("tangram.alpha.m.d.a1", true);
    EXPECT_FALSE(a1->isDone("alpha"));
    // Put back to false so that the true read at the end can only have been written by setDone().
    settings->setBoolForKey("tangram.alpha.m.d.a1", false);

    a1->setDone("alpha");
    // Solving again must not count twice: the world's count stays at 1.
    a1->setDone("alpha");
    EXPECT_TRUE(a1->isDone("alpha"));
    EXPECT_EQ(alpha->getDoneCount(), 1);
    EXPECT_TRUE(settings->getBoolForKey("tangram.alpha.m.d.a1", false));
    EXPECT_EQ(settings->getIntegerForKey("tangram.w.c.alpha", 0), 1);
}

// The map's flag and the world's count are stored separately. A map already flagged as solved adds
// nothing, even when the stored count is missing, so the count stays 0 and is not rebuilt from the
// flags.
TEST_F(TangramRegisterTest, SolvingAMapStoredAsSolvedLeavesTheCountAlone) {
    engine::Settings::getInstance()->setBoolForKey("tangram.alpha.m.d.a2", true);
    ASSERT_TRUE(reg()->readRegisterFile("nested"));
    reg()->setActiveWorldIndex(0);
    TangramMap* a2 = reg()->getWorld(0)->getMap(1);
    a2->setDone("alpha");
    EXPECT_TRUE(a2->isDone("alpha"));
    EXPECT_EQ(reg()->getWorld(0)->getDoneCount(), 0);
}

}  // namespace
