/*
 * Holds an outline as a corner list with an implied closing edge, and tests a segment against the
 * edges until one meets it.
 */
#include "game/tangram/TangramBoundaryMap.h"

#include "game/tangram/TangramGeometry.h"

void TangramBoundaryMap::addBoundaryPoint(float x, float y) {
    TangramMapFile::addUniquePoint(points, x, y);
}

void TangramBoundaryMap::shift(float dx, float dy) {
    for (TangramGridPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

bool TangramBoundaryMap::edgeCrosses(float x1, float y1, float x2, float y2) const {
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TangramGridPoint& a = points[k];
        // The modulo closes the polygon: with four points, k = 3 pairs point 3 with point 0.
        const TangramGridPoint& b = points[(k + 1) % n];
        if (lineOverlays(x1, y1, x2, y2, a.x, a.y, b.x, b.y)) {
            return true;
        }
    }
    return false;
}
