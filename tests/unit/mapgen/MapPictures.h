#pragma once
// Small maps for the generator's tests, drawn as one picture per piece on canvases of one size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Lattice.h"
#include "MapData.h"

namespace mapgen {

inline MapData mapOf(const std::vector<std::vector<std::string>>& pieces, bool fixFirst = false) {
    MapData m;
    for (size_t i = 0; i < pieces.size(); ++i)
        m.pieces.push_back(
            {static_cast<int>(i), gridTriangles(gridFromRows(pieces[i])), {}, false});
    EXPECT_TRUE(finishMap(m));
    if (!m.pieces.empty()) m.pieces.front().fixed = fixFirst;
    return m;
}

}  // namespace mapgen
