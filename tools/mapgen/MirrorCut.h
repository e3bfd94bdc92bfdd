#pragma once
// Cuts a mirror-symmetric silhouette into pieces that come in mirror pairs: the left half is cut,
// and each of its pieces is copied to the right. A piece on the middle column is its own mirror
// image, and pairs meeting at the axis may be joined into one symmetric piece, which is how odd
// piece counts come about.
#include <optional>
#include <vector>

#include "Geometry.h"
#include "Lattice.h"
#include "Partition.h"
#include "Rng.h"

namespace mapgen {

/// Exactly `pieceCount` pieces of the symmetric grid, or nothing.
std::optional<std::vector<std::vector<Tri>>> mirroredCut(const Grid& g, int pieceCount,
                                                         double split, const GrowParams& p,
                                                         Rng& rng);

}  // namespace mapgen
