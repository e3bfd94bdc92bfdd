// Hints on random part-solved boards of a sample of the shipped maps never leave one piece on
// another (the full sweep is the benchmark program bench_tangram_hint_sweep).
#include "tests/support/TangramHintSweep.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

class TangramHintSweepTest : public tangramtest::TangramTest {};

TEST_F(TangramHintSweepTest, HintsOnRandomBoardsOfShippedMapsLeaveNoPieceOnAnother) {
    const std::vector<testsupport::ShippedMap> maps = testsupport::shippedMaps(TC_ASSET_DIR);
    if (maps.empty()) {
        GTEST_SKIP() << "no built maps";
    }
    constexpr unsigned kSeed = 2107;
    constexpr std::size_t EVERY_NTH = 8;
    constexpr int BOARDS_PER_MAP = 4;
    testsupport::TangramHintSweep sweep(kSeed);
    testsupport::HintSweepFigures figures;
    for (std::size_t i = 0; i < maps.size(); i += EVERY_NTH) {
        sweep.sweep(maps[i], BOARDS_PER_MAP, figures);
    }
    EXPECT_GT(figures.hints, figures.maps);
    EXPECT_GT(figures.piecesPlacedBeforeHints, figures.boards) << "boards are part-solved";
    EXPECT_TRUE(figures.faults.empty())
        << figures.faults.size() << " faults in " << figures.hints << " hints";
    for (const std::string& fault : figures.faults) ADD_FAILURE() << fault;
}

}  // namespace
