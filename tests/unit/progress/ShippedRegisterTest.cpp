/*
 * Runs the catalogue against the register files in assets/data instead of the generated ones. The
 * fixture first does the normal setup, then points the search paths at the real data and restarts,
 * so store and register are built from it. The tests walk from catalogue entries to worlds, and
 * from worlds to maps and their map files, to find gaps, duplicate names and wrong piece counts.
 * Where the register file is absent, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ProgressFixture.h"
#include "game/progress/PackCatalogue.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramMapFile.h"
#include "game/tangram/TangramWorld.h"

namespace {

// The register files that ship must give every catalogue entry a world with maps, and world and
// map names must be unique, because they form the keys of the saved progress.
class ShippedRegisterTest : public ProgressTest {
protected:
    const std::string dataDir = std::string(TC_SOURCE_DIR) + "/assets/data";

    void SetUp() override {
        ProgressTest::SetUp();
        // GTEST_SKIP() returns from SetUp() and the test body is not run; TearDown() still cleans
        // up what the base class created.
        if (!std::filesystem::exists(dataDir + "/tangramReg")) {
            GTEST_SKIP() << "no register files in " << dataDir;
        }
        // The scratch directory is left out of the new paths, so the generated register can no
        // longer be found. The restart has to come after this, as the base setup has already built
        // the store.
        engine::FileUtils::getInstance()->setSearchPaths(
            {dataDir, std::string(TC_TEST_DIR) + "/unit/progress/fixtures"});
        restart();
    }
};

TEST_F(ShippedRegisterTest, EveryEntryHasAWorldWithMaps) {
    TangramDB* reg = TangramDB::getInstance();
    // The split is where second-file worlds begin. More worlds than the catalogue needs are
    // accepted, fewer are not.
    EXPECT_GE(reg->getRegisterSplit(), FIRST_FILE_WORLDS);
    EXPECT_GE(reg->getWorldCount() - reg->getRegisterSplit(), SECOND_FILE_WORLDS);
    for (const auto& pack : db()->getPackages()) {
        for (const ColPackNameID& entry : pack->entries) {
            EXPECT_GT(db()->getPackageLevelCount(entry), 0)
                << pack->name << " / " << entry.name << ": world " << entry.worldIndex;
        }
    }
}

TEST_F(ShippedRegisterTest, WorldAndMapNamesAreUnique) {
    TangramDB* reg = TangramDB::getInstance();
    std::set<std::string> worldNames;
    for (int w = 0; w < reg->getWorldCount(); ++w) {
        const TangramWorld* world = reg->getWorld(w);
        EXPECT_FALSE(world->getName().empty()) << "world " << w;
        EXPECT_TRUE(worldNames.insert(world->getName()).second) << world->getName();
        // The set is made anew for each world: two worlds may both have a map "1", but one world
        // may not have it twice.
        std::set<std::string> mapNames;
        for (int m = 0; m < world->getMapCount(); ++m) {
            EXPECT_TRUE(mapNames.insert(world->getMap(m)->getName()).second)
                << world->getName() << " map " << world->getMap(m)->getName();
        }
    }
}

TEST_F(ShippedRegisterTest, EveryMapHasThePieceCountItsEntryPromises) {
    const auto& packs = db()->getPackages();
    for (size_t p = 0; p < packs.size(); ++p) {
        for (size_t e = 0; e < packs[p]->entries.size(); ++e) {
            const auto range = cataloguePieceRange(static_cast<int>(p), static_cast<int>(e));
            // Entries that promise no count, such as entry 0 of pack 0, have nothing to compare.
            if (!range) {
                continue;
            }
            const ColPackNameID& entry = packs[p]->entries[e];
            const TangramWorld* world = TangramDB::getInstance()->getWorld(entry.worldIndex);
            ASSERT_NE(world, nullptr);
            for (int m = 0; m < world->getMapCount(); ++m) {
                const std::string file =
                    TangramMap::mapFileName(world->getName(), world->getMap(m)->getName());
                const TangramMapFile map = TangramMapFile::parse(
                    engine::FileUtils::getInstance()->getStringFromFile(file));
                // Parsing must have succeeded before the pieces are counted, or a broken file
                // would be reported as a wrong count.
                ASSERT_EQ(map.code, TangramMapFile::OK) << file;
                const int pieces = static_cast<int>(map.pieces.size());
                // Both ends are included: an entry for 7 to 10 pieces accepts maps with 7 and with
                // 10.
                EXPECT_GE(pieces, range->fewest) << file << " in " << entry.name;
                EXPECT_LE(pieces, range->most) << file << " in " << entry.name;
            }
        }
    }
}

}  // namespace
