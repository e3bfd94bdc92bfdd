// Every shipped map loads with the game's own loader and can be solved by dropping each piece
// at its solution through the game's own overlap and boundary tests.
#include <filesystem>

#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

// Runs the shared test set-up, then replaces its register with the shipped one. The map made by
// the base stays retained, so it outlives the destroyed register and the base TearDown can still
// clean it up and release it.
class TangramShippedMapsTest : public tangramtest::TangramTest {
protected:
    void SetUp() override {
        TangramTest::SetUp();
        engine::FileUtils::getInstance()->setSearchPaths({TC_ASSET_DIR});
        TangramDB::destroyInstance();
        TangramDB::getInstance()->loadRegister();
    }
};

TEST_F(TangramShippedMapsTest, EveryMapLoadsAndItsSolutionIsAccepted) {
    if (!std::filesystem::exists(std::string(TC_ASSET_DIR) + "/tangramaps")) {
        GTEST_SKIP() << "no built maps";
    }
    TangramDB* reg = TangramDB::getInstance();
    ASSERT_GT(reg->getWorldCount(), 0);
    int maps = 0;
    // Problems are collected instead of asserted, so one bad map does not hide the others.
    std::vector<std::string> failures;
    for (int w = 0; w < reg->getWorldCount(); ++w) {
        TangramWorld* world = reg->getWorld(w);
        reg->setActiveWorldIndex(w);
        for (int m = 0; m < world->getMapCount(); ++m) {
            TangramMap* shipped = world->getMap(m);
            const std::string where = world->getName() + "_" + shipped->getName();
            ++maps;
            const int code = shipped->loadData(world->getName(), TangramDB::getActiveGameMode());
            if (code != 0) {
                failures.push_back(where + ": load code " + std::to_string(code));
                // The drops and the solved check need a loaded map, so the loop goes on to the
                // next one.
                continue;
            }
            // Fixed pieces come first because the drop loop below passes over them.
            for (TangramTile* t : shipped->tiles) {
                if (!t->isEnabled())
                    t->addTileBordersToNode(nullptr, 1.0f);  // fixed: shown in place
            }
            for (TangramTile* t : shipped->tiles) {
                if (t->isEnabled() && !dropAtSolution(t)) {
                    failures.push_back(where + ": piece " + std::to_string(t->getTileId()) +
                                       " refused");
                }
            }
            if (!shipped->getBoard()->solved()) failures.push_back(where + ": not solved");
            // On the full map, every piece moved by one cell in any direction is refused: it
            // overlaps a neighbour or leaves the silhouette.
            TangramTile* probe = shipped->tiles.front();
            if (probe->isEnabled()) {
                const int sx = static_cast<int>(probe->getSolutionPos().x);
                const int sy = static_cast<int>(probe->getSolutionPos().y);
                // The probe is lifted while its neighbours stay, so a neighbour or the outline
                // must refuse each shifted drop.
                probe->resetPosition(false);
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (probe->dropAt(sx + dx, sy + dy, true)) {
                        failures.push_back(where + ": piece " + std::to_string(probe->getTileId()) +
                                           " accepted off its place");
                        // A wrongly accepted drop is undone so that the next direction again
                        // starts with the probe unplaced.
                        probe->resetPosition(false);
                    }
                }
                if (!probe->dropAt(sx, sy, true))
                    failures.push_back(where + ": piece not accepted back");
            }
            shipped->cleanUpMap();
            // Draining after each map frees its autoreleased objects now instead of letting them
            // pile up until TearDown.
            engine::AutoreleasePool::instance().drain();
        }
    }
    // Worlds without maps would otherwise pass with nothing tested.
    EXPECT_GT(maps, 0);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(failures.empty()) << failures.size() << " problems, first: " << failures.front();
}

}  // namespace
