/*
 * Loads a map onto the game's board and tests each piece at a given place while the others are
 * down. Pieces go in map order, so a board index is also an index into the map's pieces, and the
 * fault texts rely on that to find the id. checkPlacement uses the solutions stored on the board
 * as the places to test.
 */
#include "PlacementCheck.h"

#include <algorithm>
#include <climits>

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
    // Corners are stored relative to this point: a piece from x = 3 to x = 5 gets corners from 0
    // to 2, solution x 3 and width 2.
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

void loadBoard(const MapData& map, TangramBoard& board) {
    for (const Piece& piece : map.pieces) board.addPiece(boardPiece(piece));
    board.setOutlines(boardOutlines(map));
}

// Needs one entry in `at` for each board piece. A piece can add up to three faults, one per test.
std::vector<DropFault> dropFaults(TangramBoard& board, const std::vector<TangramGridPoint>& at) {
    std::vector<DropFault> faults;
    for (int i = 0; i < board.pieceCount(); ++i)
        board.place(i, at[static_cast<size_t>(i)].x, at[static_cast<size_t>(i)].y);
    board.settle();
    for (int i = 0; i < board.pieceCount(); ++i) {
        const TangramGridPoint here = at[static_cast<size_t>(i)];
        // Lifting the piece leaves just the others placed. crossesOutline takes no piece or place,
        // so it depends on the state the calls before it leave; keep their order.
        board.lift(i);
        if (board.overlapsPlaced(i, here.x, here.y))
            faults.push_back({i, "touches a placed piece"});
        if (board.crossesOutline()) faults.push_back({i, "crosses an outline edge"});
        if (!board.coversSilhouette(i)) faults.push_back({i, "does not cover the silhouette"});
        // Put back before the next round, so that the next piece again meets a full board.
        board.place(i, here.x, here.y);
    }
    return faults;
}

std::vector<std::string> checkPlacement(const MapData& map) {
    TangramBoard board;
    loadBoard(map, board);
    std::vector<TangramGridPoint> solutions;
    for (int i = 0; i < board.pieceCount(); ++i) solutions.push_back(board.piece(i).solution);
    std::vector<std::string> faults;
    for (const DropFault& f : dropFaults(board, solutions))
        faults.push_back("piece " + std::to_string(map.pieces[static_cast<size_t>(f.piece)].id) +
                         " " + f.what + " at its solution");
    return faults;
}

}  // namespace mapgen
