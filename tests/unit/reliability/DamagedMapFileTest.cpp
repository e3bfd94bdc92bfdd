// Map files whose pieces hold flat or stacked triangles (found by fuzzing: such a file stalled
// the physics world for minutes while the map loaded) are refused when read.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/tangram/TangramMapFile.h"

namespace {
// One piece: the square (0,0)-(1,1) cut along its diagonal, then `more` triangles of it.
std::string squareMap(const std::string& more) {
    return "0 0 1 0 1 1 0 1 mi0 0 0 1 0 1 1 0 0 1 1 0 1 " + more + "u0 0 1 0 1 1 0 1\n";
}
}  // namespace

TEST(DamagedMapFile, FlatOrStackedTrianglesInAPieceAreRefused) {
    const struct {
        const char* name;
        std::string text;
        int code;
    } cases[] = {
        {"two halves of a square", squareMap(""), TangramMapFile::OK},
        {"a half given twice", squareMap("0 0 1 0 1 1 "), TangramMapFile::MALFORMED},
        {"a flat triangle", squareMap("0 0 1 1 2 2 "), TangramMapFile::MALFORMED},
        {"a triangle inside another", squareMap("0 0 2 0 2 2 "), TangramMapFile::MALFORMED},
        {"a neighbour touching at an edge", squareMap("1 0 2 0 1 1 "), TangramMapFile::OK},
        {"a neighbour touching at a corner", squareMap("1 1 2 1 2 2 "), TangramMapFile::OK},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TangramMapFile::parse(c.text).code, c.code) << c.name;
    }
}

TEST(DamagedMapFile, TheFuzzedFileThatStalledLoadingIsRefused) {
    std::ifstream in(std::string(TC_SOURCE_DIR) + "/fuzz/corpus/map_file/stacked_flat_triangles",
                     std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    const TangramMapFile file = TangramMapFile::parse(text.str());
    EXPECT_EQ(file.code, TangramMapFile::MALFORMED);
    EXPECT_TRUE(file.pieces.empty());
}
