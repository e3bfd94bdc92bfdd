/*
 * Checks the puzzle catalogue against a generated register whose worlds and map counts are known
 * in advance. Catalogue entries hold a world index, and the store looks that world up in the
 * register to count maps, stars and solved levels. solveWorld() marks maps done in the register,
 * after which the store's totals are read back. A selection travels the other way: pack, entry and
 * map index are set on the store, and transferStartData() makes the matching map active in the
 * register. restart() rebuilds both singletons, so progress that survives it must have come from
 * the settings store.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProgressFixture.h"
#include "game/progress/PackCatalogue.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"

namespace {

// Solves every map of register world `worldIndex` the way the scene does.
void solveWorld(int worldIndex) {
    TangramDB* reg = TangramDB::getInstance();
    TangramWorld* world = reg->getWorld(worldIndex);
    // A fatal assertion ends this helper alone; the calling test carries on with its own checks.
    ASSERT_NE(world, nullptr);
    reg->setActiveWorldIndex(worldIndex);
    for (int m = 0; m < world->getMapCount(); ++m) {
        // Progress is filed under world and map name together, so the map has to be told which
        // world it is solved in.
        world->getMap(m)->setDone(world->getName());
    }
}

using PackCatalogueTest = ProgressTest;

// The regular entries add up to 15 + 10 + 10 + 11 + 12 + 10 = 68, as many as worlds 2 to 69, and
// the special ones to 13 + 11 + 8 + 5 = 37, as many as the second file holds.
TEST_F(PackCatalogueTest, SixPacksOf105EntriesCoveringEveryWorldOnce) {
    const auto& packs = db()->getPackages();
    ASSERT_EQ(packs.size(), 6u);
    const std::pair<int, int> sizes[] = {{15, 13}, {10, 11}, {10, 8}, {11, 5}, {12, 0}, {10, 0}};
    std::set<int> worlds;
    for (size_t p = 0; p < packs.size(); ++p) {
        EXPECT_EQ(packs[p]->index, static_cast<int>(p));
        EXPECT_EQ(packs[p]->gameID, 1);
        int regular = 0;
        int special = 0;
        for (const ColPackNameID& entry : packs[p]->entries) {
            (entry.page == 0 ? regular : special)++;
            EXPECT_EQ(entry.page == 0, entry.starsRequired == 0);
            EXPECT_EQ(entry.page == 0, entry.subtitle.empty()) << entry.name;
            // insert() reports false for an index already in the set, so a world used twice fails
            // here, even across two packs.
            EXPECT_TRUE(worlds.insert(entry.worldIndex).second) << entry.worldIndex;
        }
        EXPECT_EQ(regular, sizes[p].first) << packs[p]->name;
        EXPECT_EQ(special, sizes[p].second) << packs[p]->name;
    }
    EXPECT_EQ(db()->getStarMaxNum(), 105);
    // Worlds 0 and 1 belong to no entry; 2..69 and the whole second file do.
    EXPECT_EQ(worlds.size(), 105u);
    // With 105 distinct indexes between 2 and 70 + 37 - 1 = 106, no index in that span can be
    // missing.
    EXPECT_EQ(*worlds.begin(), 2);
    EXPECT_EQ(*worlds.rbegin(), FIRST_FILE_WORLDS + SECOND_FILE_WORLDS - 1);
}

TEST_F(PackCatalogueTest, EntriesNameTheirWorldsInTableOrder) {
    const CollectionPackage* square = db()->getPackage(0);
    ASSERT_NE(square, nullptr);
    EXPECT_EQ(square->entries[0].worldIndex, 2);
    EXPECT_EQ(square->entries[1].worldIndex, 3);
    EXPECT_EQ(square->entries[14].worldIndex, 16);
    const ColPackNameID& firstSpecial = square->entries[15];
    // Second-file worlds follow the 70 of the first file in the register, so offset 7 is index 77,
    // the generated world "s7".
    EXPECT_EQ(firstSpecial.worldIndex, FIRST_FILE_WORLDS + 7);
    EXPECT_EQ(firstSpecial.starsRequired, 2);
    EXPECT_EQ(square->entries.back().starsRequired, 53);
    EXPECT_EQ(db()->getPackage(3)->entries[0].worldIndex, 17);      // "Classic"
    EXPECT_EQ(db()->getPackage(4)->entries.back().worldIndex, 69);  // "Walls"
    EXPECT_EQ(db()->getPackage(6), nullptr);
}

TEST_F(PackCatalogueTest, NamesAreTranslatedWithTheirNumbersAndLetters) {
    const CollectionPackage* square = db()->getPackage(0);
    EXPECT_EQ(square->name, "Sq");
    struct Case {
        size_t entry;
        const char* name;
        const char* subtitle;
    };
    const Case cases[] = {
        {0, "Starter", ""},
        {1, "5 pcs", ""},
        {14, "18 pcs", ""},
        {15, "Tri A", "7 to 10 pcs"},
        {16, "Twins", "7 to 12 pcs"},
        {20, "Mania 8", "8 pcs"},
        {21, "Tri B", "11 to 14 pcs"},
        {22, "45 deg A", "7 to 9 pcs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(square->entries[c.entry].name, c.name) << c.entry;
        EXPECT_EQ(square->entries[c.entry].subtitle, c.subtitle) << c.entry;
    }
    // A key the language file lacks shows as such rather than as an empty label.
    EXPECT_EQ(db()->getPackage(1)->name, "INVALID_KEY");
}

// Piece ranges need neither store nor register, hence the plain TEST. Several rows sit at the
// edges: entry 27 is the last of pack 0, 10 the last regular and 15 the last special entry of pack
// 3, 11 the last of pack 4.
TEST(PackCataloguePieces, RangesFollowTheNamesAndSubtitles) {
    struct Case {
        int pack;
        int entry;
        int fewest;
        int most;
    };
    const Case cases[] = {
        {0, 1, 5, 5},    {0, 14, 18, 18}, {0, 15, 7, 10},   // "Square": counted, "Triangles C" A
        {0, 20, 8, 8},   {0, 27, 15, 18},                   // "# Mania" 8, "Puzzler Pack"
        {3, 10, 15, 15}, {3, 15, 12, 15}, {4, 11, 16, 16},  // "Classic", "Walls"
    };
    for (const Case& c : cases) {
        const auto range = cataloguePieceRange(c.pack, c.entry);
        ASSERT_TRUE(range.has_value()) << c.pack << "/" << c.entry;
        EXPECT_EQ(range->fewest, c.fewest) << c.pack << "/" << c.entry;
        EXPECT_EQ(range->most, c.most) << c.pack << "/" << c.entry;
    }
    // "Beginner" promises no count; indexes outside the catalogue promise nothing.
    EXPECT_FALSE(cataloguePieceRange(0, 0).has_value());
    // Pack 0 has entries 0 to 27 and the packs run from 0 to 5, so 28 and 6 are the first indexes
    // past the end.
    EXPECT_FALSE(cataloguePieceRange(0, 28).has_value());
    EXPECT_FALSE(cataloguePieceRange(6, 0).has_value());
    EXPECT_FALSE(cataloguePieceRange(-1, 0).has_value());
}

TEST_F(PackCatalogueTest, SpecialEntryOpensByWorldStarsOrBlocktrisStars) {
    // Held as a copy, not a reference, because restart() below destroys the store the entry was
    // read from.
    const ColPackNameID trianglesA = db()->getPackage(0)->entries[15];
    EXPECT_EQ(db()->getStarNum(), 0);
    EXPECT_FALSE(db()->isPackageEntryOpen(trianglesA));

    // 1000 points are worth two Blocktris stars, exactly what this entry asks for, while no world
    // is solved yet.
    db()->set1010Highscore(1000);
    EXPECT_TRUE(db()->isPackageEntryOpen(trianglesA));

    // The score is wiped and the store rebuilt so that the second half rests on world stars alone.
    // Worlds 3 and 28 have 1 and 2 maps, yet each gives one star.
    settings()->clear();
    restart();
    solveWorld(3);
    solveWorld(28);
    EXPECT_EQ(db()->getStarNum(), 2);
    EXPECT_TRUE(db()->isPackageEntryOpen(trianglesA));
}

TEST_F(PackCatalogueTest, SolvingAWorldAddsOneStarToItsPack) {
    const CollectionPackage* square = db()->getPackage(0);
    const ColPackNameID world3 = square->entries[1];
    const int mapsBefore = db()->getDoneNumberPuzzleMaps();
    solveWorld(3);
    EXPECT_EQ(db()->getStarNum(), 1);
    EXPECT_EQ(db()->getPackageDoneCount(square), 1);
    EXPECT_EQ(db()->getPackageLevelDoneCount(world3), db()->getPackageLevelCount(world3));
    EXPECT_EQ(db()->getDoneNumberPuzzleMaps(), mapsBefore + mapsOfFirstFileWorld(3));
    EXPECT_TRUE(db()->isLevelDone(world3, 0));
    EXPECT_FALSE(db()->isLevelDone(square->entries[2], 0));
    // An index beyond the world's maps answers false, although the world itself is solved.
    EXPECT_FALSE(db()->isLevelDone(world3, 99));

    restart();  // the solved state is persisted
    EXPECT_EQ(db()->getStarNum(), 1);
}

TEST_F(PackCatalogueTest, MapTotalsSumOverAllEntries) {
    // The 37 second-file worlds give 74 maps and worlds 2 to 69 give 136, so 210 are expected. The
    // loop starts at 2 because no entry names worlds 0 and 1.
    int expected = 2 * SECOND_FILE_WORLDS;
    for (int w = 2; w < FIRST_FILE_WORLDS; ++w) {
        expected += mapsOfFirstFileWorld(w);
    }
    EXPECT_EQ(db()->getMaximumNumberPuzzleMaps(), expected);
    EXPECT_EQ(db()->getDoneNumberPuzzleMaps(), 0);
    // These lookups go by register world, not by catalogue entry, so worlds 0 and 1 are included
    // and the count is 107 instead of 105.
    EXPECT_EQ(db()->getPackageCount(0), FIRST_FILE_WORLDS + SECOND_FILE_WORLDS);
    EXPECT_EQ(db()->getPackageName(0, 5), "w5");
    EXPECT_EQ(db()->getPackageName(0, 500), "");
}

TEST_F(PackCatalogueTest, MissingWorldsCountAsUnsolvedButStillCountAsEntries) {
    // A register holding nothing: the catalogue still has its 105 entries.
    engine::FileUtils::getInstance()->setSearchPaths(
        {std::string(TC_TEST_DIR) + "/unit/progress/fixtures"});
    restart();
    EXPECT_EQ(db()->getStarMaxNum(), 105);
    EXPECT_EQ(db()->getStarNum(), 0);
    EXPECT_EQ(db()->getMaximumNumberPuzzleMaps(), 0);
    EXPECT_FALSE(db()->isLevelDone(db()->getPackage(0)->entries[0], 0));
}

TEST_F(PackCatalogueTest, TransferStartDataHandsTheSelectionToTheRegister) {
    TangramDB* reg = TangramDB::getInstance();
    db()->setParcelID(1);
    db()->packEntryIndex = 10;  // first special entry of "Shapes": k = 22
    db()->mapIndex = 1;
    db()->transferStartData();
    EXPECT_EQ(reg->getActiveWorldIndex(), FIRST_FILE_WORLDS + 22);
    EXPECT_EQ(reg->getActiveMapIndex(), 1);
    EXPECT_TRUE(reg->areAssetsPrepared());
    ASSERT_NE(reg->getActiveMap(), nullptr);
    // Map index 1 is the second map, and the generated names count from 1.
    EXPECT_EQ(reg->getActiveMap()->getName(), "2");
}

TEST_F(PackCatalogueTest, SelectionOutsideTheCatalogueSelectsNoWorld) {
    db()->setParcelID(9);
    db()->transferStartData();
    EXPECT_EQ(TangramDB::getInstance()->getActiveMap(), nullptr);
    db()->setParcelID(0);
    db()->packEntryIndex = 28;
    db()->transferStartData();
    EXPECT_EQ(TangramDB::getInstance()->getActiveMap(), nullptr);
}

TEST_F(PackCatalogueTest, NextLevelStopsAtTheEndOfTheWorld) {
    TangramDB* reg = TangramDB::getInstance();
    db()->setParcelID(0);
    db()->packEntryIndex = 3;  // world 5: three maps
    db()->mapIndex = 0;
    db()->transferStartData();
    EXPECT_TRUE(db()->nextLevel());
    EXPECT_EQ(reg->getActiveMapIndex(), 1);
    EXPECT_TRUE(db()->nextLevel());
    EXPECT_EQ(reg->getActiveMapIndex(), 2);

    // Map 2 is the last of three. The refused step leaves the register there, but the store's own
    // mapIndex has moved on to 3, so the two differ afterwards.
    EXPECT_FALSE(db()->nextLevel());
    EXPECT_EQ(reg->getActiveMapIndex(), 2);
    EXPECT_EQ(db()->mapIndex, 3);
}

// The store asks the register only through what the shell connects: without it, no entry has
// maps, nothing counts as solved and a selection hands nothing over.
TEST_F(PackCatalogueTest, WithoutARegisterNoEntryHasMapsAndNothingStarts) {
    CollectionDB::useRegister(nullptr);
    restart();
    EXPECT_EQ(db()->getMaximumNumberPuzzleMaps(), 0);
    EXPECT_EQ(db()->getStarNum(), 0);
    EXPECT_EQ(db()->getPackageCount(0), 0);
    EXPECT_EQ(db()->getPackageName(0, 0), "");
    if (const ColPackNameID* entry = db()->selectedEntry()) {
        EXPECT_FALSE(db()->isLevelDone(*entry, 0));
    }
    db()->transferStartData();
    EXPECT_FALSE(TangramDB::getInstance()->areAssetsPrepared());
    EXPECT_FALSE(db()->nextLevel());
    // The connection is static and outlasts the store that restart() rebuilds, so it is put back
    // here.
    connectPuzzleRegister();
}

}  // namespace
