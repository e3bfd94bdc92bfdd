// The game in progress in the settings store: each save writes only what changed,
// a faithful round trip, and refusal (with the state dropped) of what cannot be a game.
#include <string>
#include <vector>

#include "ProgressFixture.h"
#include "game/progress/GameInProgress.h"

namespace {
using Map = GameInProgress::TangramRun;
using Settings = engine::Settings;

Map mapWithTwoPlaced() {
    Map map;
    map.pack = 1;
    map.entry = 2;
    map.map = 3;
    map.fingerprint = 12345;
    map.pieces = {{4, true, false, 2, 0}, {7, false, false, 0, 0}, {9, true, true, 0, 1}};
    map.undo = {4};
    return map;
}
}  // namespace

TEST_F(ProgressTest, ASaveWritesWhatChangedAndReadsBackAsStored) {
    GameInProgress::BlocktrisRun run;
    run.looks.fill(-1);
    run.looks[11] = 3 + 2 * 256;
    run.offers[1] = {false, 5, 1, 6};
    run.score = 77;
    run.highscoreBeaten = true;
    Settings* settings = Settings::getInstance();
    // Values written (writeCount counts values; each save is one transaction): the keys that
    // differ from what is stored, and none at all when nothing changed.
    auto written = [settings, last = settings->writeCount()]() mutable {
        const auto now = settings->writeCount();
        const auto n = now - last;
        last = now;
        return n;
    };
    GameInProgress::saveBlocktris(run);
    EXPECT_EQ(written(), 8);  // a cell, an offer's three values, score, best beaten, version, game
    GameInProgress::saveBlocktris(run);
    EXPECT_EQ(written(), 0);
    run.looks[12] = 1;
    GameInProgress::saveBlocktris(run);
    EXPECT_EQ(written(), 1);
    // The next process reads the file.
    settings->close();
    ASSERT_TRUE(settings->open(scratchDir() + "/settings.db"));
    ASSERT_EQ(GameInProgress::stored(), GameInProgress::Game::BLOCKTRIS);
    EXPECT_EQ(GameInProgress::loadBlocktris(), run);

    const Map map = mapWithTwoPlaced();
    GameInProgress::saveTangram(map);
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::TANGRAM);
    EXPECT_FALSE(GameInProgress::loadBlocktris().has_value());
    EXPECT_EQ(GameInProgress::loadTangram(), map);
    GameInProgress::clear();
    EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE);
    EXPECT_FALSE(GameInProgress::loadTangram().has_value());
}

TEST_F(ProgressTest, AStoredMapThatCannotBeAMapIsDropped) {
    const std::vector<std::pair<const char*, std::pair<const char*, int>>> damage = {
        {"a piece state past placed by a hint", {"resume.tan.piece.1.state", 3}},
        {"an undo naming a piece in the tray", {"resume.tan.undo.0", 7}},
        {"more undo steps than pieces", {"resume.tan.undo", 4}},
        {"a negative piece count", {"resume.tan.pieces", -1}},
        {"a pack page that does not exist", {"resume.tan.page", 2}},
    };
    for (const auto& [what, row] : damage) {
        GameInProgress::saveTangram(mapWithTwoPlaced());
        Settings::getInstance()->setIntegerForKey(row.first, row.second);
        EXPECT_FALSE(GameInProgress::loadTangram().has_value()) << what;
        EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::NONE) << what;
        Settings::getInstance()->setIntegerForKey(row.first, 0);
    }
}

TEST_F(ProgressTest, AMapKeepsItsLooksAndOneWithoutThemStillLoads) {
    Map shown = mapWithTwoPlaced();
    shown.pieces[0].colour = 0;  // palette index 0 must not read as "not kept"
    shown.pieces[0].lookSeed = 11;
    shown.pieces[1].colour = 17;
    shown.pieces[1].lookSeed = 1 << 29;
    shown.pieces[2].colour = 4;
    shown.pieces[2].lookSeed = 3;
    shown.tray = {9, 4, 7};
    GameInProgress::saveTangram(shown);
    ASSERT_EQ(GameInProgress::loadTangram(), shown);

    // What does not say a look costs the look only: it is drawn anew, the placements stay.
    const Map bare = mapWithTwoPlaced();
    Map firstBare = shown;
    firstBare.pieces[0].colour = -1;
    firstBare.pieces[0].lookSeed = 0;
    Map noTray = shown;
    noTray.tray.clear();
    using Rows = std::vector<std::pair<std::string, int>>;
    Rows beforeLooks = {{"resume.tan.tray", 0}};
    for (int i = 0; i < 3; ++i) {
        beforeLooks.push_back({"resume.tan.piece." + std::to_string(i) + ".colour", 0});
        beforeLooks.push_back({"resume.tan.piece." + std::to_string(i) + ".look", 0});
    }
    const struct {
        const char* what;
        Rows rows;
        Map expected;
    } cases[] = {
        {"a state written before looks were kept", beforeLooks, bare},
        {"a seed below 1", {{"resume.tan.piece.0.look", -5}}, firstBare},
        {"a colour below the palette", {{"resume.tan.piece.0.colour", -3}}, firstBare},
        {"a tray shorter than the pieces", {{"resume.tan.tray", 2}}, noTray},
    };
    for (const auto& c : cases) {
        GameInProgress::saveTangram(shown);
        Settings::getInstance()->setValuesTogether(c.rows);
        EXPECT_EQ(GameInProgress::loadTangram(), c.expected) << c.what;
        EXPECT_EQ(GameInProgress::stored(), GameInProgress::Game::TANGRAM) << c.what;
    }
}
