#include "PlacementCheck.h"

#include <algorithm>
#include <climits>

#include "game/tangram/TangramBoard.h"

namespace mapgen {

namespace {

// The piece as the game's board takes it: corners relative to its rectangle, which lies at
// the solution.
TangramBoard::Piece boardPiece(const Piece& piece) {
    Pt lo{INT_MAX, INT_MAX}, hi{INT_MIN, INT_MIN};
    for (const Tri& t : piece.tris)
        for (const Pt& p : t.p) {
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    TangramBoard::Piece out;
    for (const Tri& t : piece.tris)
        for (const Pt& p : t.p) {
            out.points.push_back(p.x - lo.x);
            out.points.push_back(p.y - lo.y);
        }
    for (const Pt& p : piece.hull) {
        out.hull.push_back(p.x - lo.x);
        out.hull.push_back(p.y - lo.y);
    }
    out.solution = {static_cast<float>(lo.x), static_cast<float>(lo.y)};
    out.width = static_cast<float>(hi.x - lo.x);
    out.height = static_cast<float>(hi.y - lo.y);
    out.fixed = piece.fixed;
    return out;
}

std::vector<TangramBoundaryMap> boardOutlines(const MapData& map) {
    std::vector<TangramBoundaryMap> outlines;
    for (const std::vector<Pt>& poly : map.outlines) {
        TangramBoundaryMap outline;
        for (const Pt& p : poly)
            outline.addBoundaryPoint(static_cast<float>(p.x), static_cast<float>(p.y));
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

}  // namespace

std::vector<std::string> checkPlacement(const MapData& map) {
    std::vector<std::string> faults;
    TangramBoard board;
    for (const Piece& piece : map.pieces) board.addPiece(boardPiece(piece));
    board.setOutlines(boardOutlines(map));
    for (int i = 0; i < board.pieceCount(); ++i) {
        const TangramGridPoint at = board.piece(i).solution;
        board.place(i, at.x, at.y);
    }
    board.settle();
    for (int i = 0; i < board.pieceCount(); ++i) {
        const std::string who = "piece " + std::to_string(map.pieces[static_cast<size_t>(i)].id);
        const TangramGridPoint at = board.piece(i).solution;
        board.lift(i);
        if (board.overlapsPlaced(i, at.x, at.y))
            faults.push_back(who + " touches a placed piece at its solution");
        if (board.crossesOutline())
            faults.push_back(who + " crosses an outline edge at its solution");
        if (!board.coversSilhouette(i))
            faults.push_back(who + " does not cover the silhouette at its solution");
        board.place(i, at.x, at.y);
    }
    return faults;
}

}  // namespace mapgen
