#pragma once
// Shared set-up of the Tangram tests: an empty settings store, a register with the fixture
// world "fx" holding one map, and helpers to load fixture maps into it (the map builds its own
// board: no play scene is needed to ask the placement rule).
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Settings.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "game/progress/CollectionDB.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramPalette.h"
#include "game/tangram/TangramRenderTarget.h"
#include "game/tangram/TangramTile.h"
#include "game/tangram/TangramWorld.h"

namespace tangramtest {

inline const std::string FIXTURES = std::string(TC_TEST_DIR) + "/unit/tangram/fixtures";

/// Map text of `cols` x `rows` unit squares, each a block piece of two triangles (id = index).
inline std::string gridMapText(int cols, int rows) {
    std::string s = "0 0 " + std::to_string(cols) + " 0 " + std::to_string(cols) + " " +
                    std::to_string(rows) + " 0 " + std::to_string(rows) + " m";
    int id = 0;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < cols; ++x) {
            auto p = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b) + " "; };
            s += "i" + std::to_string(id++) + " " + p(x, y) + p(x + 1, y) + p(x + 1, y + 1) +
                 p(x, y) + p(x + 1, y + 1) + p(x, y + 1) + "u0 0 1 0 1 1 0 1 ";
        }
    }
    s.back() = '\n';
    return s;
}

class TangramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string db = ::testing::TempDir() + "tangram_" + std::to_string(getpid()) + ".db";
        ASSERT_TRUE(engine::Settings::getInstance()->open(db));
        engine::Settings::getInstance()->clear();
        engine::FileUtils::getInstance()->setSearchPaths({FIXTURES});
        TangramDB::destroyInstance();
        std::unique_ptr<TangramWorld> world = TangramWorld::createWorld("fx");
        TangramDB::getInstance()->appendWorld(std::move(world));
        TangramDB::getInstance()->setActiveWorldIndex(0);
        TangramDB::getInstance()->enableMagnetFunc(true);
        CollectionDB::sharedDB()->setAudioState(false);
        map = TangramMap::create();
        map->retain();
        TangramDB::getInstance()->getActiveWorld()->addMap(map);
    }

    void TearDown() override {
        TangramRenderTarget::setFailureHook(nullptr);
        if (map) {
            map->cleanUpMap();
            map->release();
        }
        TangramDB::destroyInstance();
        engine::AutoreleasePool::instance().drain();
    }

    /// Loads fixture map "fx_<name>.mdata"; returns the loader's code.
    int load(const std::string& name) {
        map->setName(name);
        return map->loadData("fx", TangramDB::getActiveGameMode());
    }
    int loadText(const std::string& text) { return map->loadFromText(text); }
    TangramBoard& board() const { return *map->getBoard(); }

    /// The piece with map-file id `id`.
    TangramTile* piece(int id) const {
        for (TangramTile* t : map->tiles) {
            if (t->getTileId() == id) return t;
        }
        ADD_FAILURE() << "no piece " << id;
        return nullptr;
    }
    /// Drops piece `id` at grid (x, y) through the overlap and boundary tests.
    bool drop(int id, int x, int y) { return piece(id)->dropAt(x, y, true); }
    bool dropAtSolution(TangramTile* t) {
        return t->dropAt(static_cast<int>(t->getSolutionPos().x),
                         static_cast<int>(t->getSolutionPos().y), true);
    }

    TangramMap* map = nullptr;
};

}  // namespace tangramtest
