#include "game/tangram/TangramBoundaryMap.h"

#include <box2d/box2d.h>

#include "game/tangram/TangramBodyShape.h"
#include "game/tangram/TangramGeometry.h"
#include "game/tangram/TangramRayCastCallback.h"
#include "game/tangram/TangramTile.h"

void TangramBoundaryMap::addBoundaryPoint(float x, float y) {
    TangramMapFile::addUniquePoint(points, x, y);
}

void TangramBoundaryMap::shift(float dx, float dy) {
    for (TangramGridPoint& p : points) {
        p.x += dx;
        p.y += dy;
    }
}

bool TangramBoundaryMap::isInside(b2World* world, const TangramTile* piece,
                                  const std::vector<TangramTile*>& pieces, bool checkCover) const {
    if (!world || !piece) {
        return false;
    }
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TangramGridPoint& a = points[k];
        const TangramGridPoint& b = points[(k + 1) % n];
        // A one-point polygon has no edge; the physics library refuses a ray of length zero.
        if (a == b) {
            continue;
        }
        TangramRayCastCallback callback;
        constexpr float kUnits = TangramBodyShape::kWorldUnitsPerCell;
        world->RayCast(&callback, b2Vec2(a.x * kUnits, a.y * kUnits),
                       b2Vec2(b.x * kUnits, b.y * kUnits));
        if (callback.hit) {
            return false;
        }
    }
    if (!checkCover) {
        return true;
    }
    return coversSilhouette(piece, pieces);
}

bool TangramBoundaryMap::edgeCrosses(float x1, float y1, float x2, float y2) const {
    const std::size_t n = points.size();
    for (std::size_t k = 0; k < n; ++k) {
        const TangramGridPoint& a = points[k];
        const TangramGridPoint& b = points[(k + 1) % n];
        if (lineOverlays(x1, y1, x2, y2, a.x, a.y, b.x, b.y)) {
            return true;
        }
    }
    return false;
}

bool TangramBoundaryMap::coversSilhouette(const TangramTile* piece,
                                          const std::vector<TangramTile*>& pieces) {
    const TangramGridPoint at = piece->getBodyPosition();
    const TangramGridPoint solution = piece->getSolutionPos();
    for (const TangramGridPoint& s : piece->getSamplePoints()) {
        const float px = s.x - solution.x + at.x;
        const float py = s.y - solution.y + at.y;
        for (const TangramTile* q : pieces) {
            if (q && q->containsTolerant(px - q->getSolutionPos().x, py - q->getSolutionPos().y)) {
                return true;
            }
        }
    }
    return false;
}
