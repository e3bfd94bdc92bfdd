#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "ProgressFixture.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"

namespace {

// The register files that ship must give every catalogue entry a world with maps, and world and
// map names must be unique, because they form the keys of the saved progress.
class ShippedRegisterTest : public ProgressTest {
protected:
    const std::string dataDir = std::string(TC_SOURCE_DIR) + "/assets/data";

    void SetUp() override {
        ProgressTest::SetUp();
        if (!std::filesystem::exists(dataDir + "/tangramReg")) {
            GTEST_SKIP() << "no register files in " << dataDir;
        }
        engine::FileUtils::getInstance()->setSearchPaths(
            {dataDir, std::string(TC_TEST_DIR) + "/unit/progress/fixtures"});
        restart();
    }
};

TEST_F(ShippedRegisterTest, EveryEntryHasAWorldWithMaps) {
    TangramDB* reg = TangramDB::getInstance();
    EXPECT_GE(reg->getRegisterSplit(), kFirstFileWorlds);
    EXPECT_GE(reg->getWorldCount() - reg->getRegisterSplit(), kSecondFileWorlds);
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
        std::set<std::string> mapNames;
        for (int m = 0; m < world->getMapCount(); ++m) {
            EXPECT_TRUE(mapNames.insert(world->getMap(m)->getName()).second)
                << world->getName() << " map " << world->getMap(m)->getName();
        }
    }
}

}  // namespace
