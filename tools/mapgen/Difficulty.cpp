/*
 * Measures how hard a map is by counting its solutions, and uses such scores to arrange a world.
 * The Solver constructor turns the silhouette, the fixed pieces and the allowed drops into bitsets
 * over sample points; run then searches depth first, at each level filling the first open point
 * with one of the placements filed under it. All levels share the covered points, the counts left
 * per shape and the chosen list, so each level must undo its own changes before it returns. A full
 * arrangement counts only after the board has agreed to it. The ordering functions at the end work
 * on plain lists of scores.
 */
#include "Difficulty.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <map>
#include <numeric>

#include "MapIdentity.h"
#include "PlacementCheck.h"

namespace mapgen {

namespace {

// The solver sees the map through sample points, SAMPLES per cell along each axis, nudged off
// the cell fractions by amounts in an irrational ratio so that no point lies on any edge
// between lattice points of a map; a placement is a set of sample points.
constexpr int SAMPLES = 4;
constexpr double NUDGE_X = 0.0011;
constexpr double NUDGE_Y = 0.0011 * 1.41421356237;
constexpr int WORD_BITS = 64;
// Maps whose first and last maps are compared when asking whether a world rises.
constexpr size_t EDGE_MAPS = 4;
// Every this many maps an easier one follows a harder one.
constexpr size_t BREATHER_EVERY = 4;

double sampleX(int i) { return (i + 0.5) / SAMPLES + NUDGE_X; }
double sampleY(int j) { return (j + 0.5) / SAMPLES + NUDGE_Y; }

// A point inside lies on the same side of all three edges, so the corners may be listed in either
// direction. For (0,0), (2,0), (0,2) the point (0.5, 0.5) gives 1, 2 and 1: nothing negative, so
// it is inside.
bool insideTriangle(const Tri& t, double x, double y) {
    bool neg = false, pos = false;
    for (int k = 0; k < 3; ++k) {
        const Pt a = t.p[k], b = t.p[(k + 1) % 3];
        const double c = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
        (c < 0 ? neg : pos) = true;
    }
    return !(neg && pos);
}

bool insideAny(const std::vector<Tri>& tris, double x, double y) {
    return std::any_of(tris.begin(), tris.end(),
                       [&](const Tri& t) { return insideTriangle(t, x, y); });
}

// The smallest x and the smallest y are taken separately, so the result may be a point that no
// triangle touches. An empty list leaves both at INT_MAX.
Pt cornerOf(const std::vector<Tri>& tris) {
    Pt lo{INT_MAX, INT_MAX};
    for (const Tri& t : tris)
        for (const Pt& p : t.p) lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    return lo;
}

// Pieces of one shape: the board indexes of the pieces and the sample points the shape covers,
// in samples from its rectangle corner.
struct Shape {
    // In rising board order; the first one stands for the whole shape when drops are tested.
    std::vector<int> pieces;
    std::vector<Pt> samples;
    Pt size;  ///< rectangle in cells
};

// One place the game lets a shape drop, as words of the sample bitset from `firstWord` on.
struct Placement {
    int shape = 0;
    Pt at;
    int firstWord = 0;
    // Holds just the words between the first and last sample point: bits 60 to 130 take three
    // words.
    std::vector<uint64_t> bits;
};

// Runs one search over one map. The totals in the result are not reset, so a solver is good for a
// single run.
class Solver {
public:
    explicit Solver(const MapData& map) : map(map) {
        const Pt size = mapSize(map);
        columns = size.x * SAMPLES;
        const int rows = size.y * SAMPLES;
        // Rounded up to whole words: a map of 3 by 3 cells has 12 by 12 = 144 sample points and
        // takes 3 words. The spare bits at the end stay 0 in the silhouette, so they never look
        // open.
        words = (columns * rows + WORD_BITS - 1) / WORD_BITS;
        silhouette.assign(static_cast<size_t>(words), 0);
        const std::vector<Tri> all = allTriangles(map);
        for (int j = 0; j < rows; ++j)
            for (int i = 0; i < columns; ++i)
                if (insideAny(all, sampleX(i), sampleY(j))) setBit(silhouette, j * columns + i);
        // The order of these steps matters: fixed pieces need the loaded board and an empty
        // covered set, and the list of placements needs the shapes, the finished silhouette and
        // the points that fixed pieces already cover.
        covered.assign(static_cast<size_t>(words), 0);
        loadBoard(map, board);
        groupShapes();
        placeFixedPieces();
        listPlacements(size);
    }

    Difficulty run() {
        search(0);
        return result;
    }

private:
    static void setBit(std::vector<uint64_t>& set, int bit) {
        set[static_cast<size_t>(bit / WORD_BITS)] |= uint64_t{1} << (bit % WORD_BITS);
    }
    static bool hasBit(const std::vector<uint64_t>& set, int bit) {
        return (set[static_cast<size_t>(bit / WORD_BITS)] >> (bit % WORD_BITS)) & 1u;
    }

    void groupShapes() {
        std::map<std::vector<Pt>, int> byOutline;
        for (size_t i = 0; i < map.pieces.size(); ++i) {
            const Piece& piece = map.pieces[i];
            if (piece.fixed) continue;
            // The index offered is the one a new shape would get. If the outline is known, emplace
            // keeps the old entry and the piece joins that shape.
            const auto [it, fresh] =
                byOutline.emplace(shapeOf(piece.hull), static_cast<int>(shapes.size()));
            if (fresh) shapes.push_back(shapeSamples(piece));
            shapes[static_cast<size_t>(it->second)].pieces.push_back(static_cast<int>(i));
        }
        for (const Shape& s : shapes) left.push_back(static_cast<int>(s.pieces.size()));
    }

    // Moves the piece to its rectangle corner first, so the samples are the same wherever the
    // piece lies in the solution. They come out row by row, top row first.
    static Shape shapeSamples(const Piece& piece) {
        const Pt lo = cornerOf(piece.tris);
        std::vector<Tri> local = piece.tris;
        Pt hi{0, 0};
        for (Tri& t : local)
            for (Pt& p : t.p) {
                p = {p.x - lo.x, p.y - lo.y};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        Shape shape;
        shape.size = hi;
        for (int j = 0; j < hi.y * SAMPLES; ++j)
            for (int i = 0; i < hi.x * SAMPLES; ++i)
                if (insideAny(local, sampleX(i), sampleY(j))) shape.samples.push_back({i, j});
        return shape;
    }

    // Fixed pieces go to their solution places on the board and into the covered bits, while the
    // loose ones are parked. With 12 columns, a piece whose corner is (1, 0) and a sample (2, 3)
    // set bit 3 * 12 + 4 + 2 = 42.
    void placeFixedPieces() {
        for (int i = 0; i < board.pieceCount(); ++i) {
            const Piece& piece = map.pieces[static_cast<size_t>(i)];
            if (!piece.fixed) {
                board.park(i);
                continue;
            }
            board.place(i, board.piece(i).solution.x, board.piece(i).solution.y);
            const Pt lo = cornerOf(piece.tris);
            for (const Pt& s : shapeSamples(piece).samples)
                setBit(covered, (lo.y * SAMPLES + s.y) * columns + lo.x * SAMPLES + s.x);
        }
        board.settle();
    }

    // Every place of every shape on the free part of the silhouette that the game's drop test
    // accepts, filed under its first sample point: the open point the solver fills next is
    // always the first of the piece that fills it.
    void listPlacements(Pt size) {
        byFirstPoint.assign(static_cast<size_t>(words * WORD_BITS), {});
        for (size_t s = 0; s < shapes.size(); ++s) {
            const Shape& shape = shapes[s];
            for (int y = 0; y + shape.size.y <= size.y; ++y)
                for (int x = 0; x + shape.size.x <= size.x; ++x) {
                    std::vector<int> bits;
                    for (const Pt& p : shape.samples)
                        bits.push_back((y * SAMPLES + p.y) * columns + x * SAMPLES + p.x);
                    // The cheap bit tests come before the board is asked. A shape without samples
                    // is dropped here too, because it has no first point to be filed under.
                    if (bits.empty() || !std::all_of(bits.begin(), bits.end(), [&](int b) {
                            return hasBit(silhouette, b) && !hasBit(covered, b);
                        }))
                        continue;
                    const int piece = shape.pieces.front();
                    // One piece answers for all of its shape, and it is parked again whatever the
                    // answer, before the next place is asked about.
                    const bool allowed = board.canPlace(piece, x, y);
                    board.park(piece);
                    if (!allowed) continue;
                    const int first = *std::min_element(bits.begin(), bits.end());
                    const int last = *std::max_element(bits.begin(), bits.end());
                    Placement placement{static_cast<int>(s), {x, y}, first / WORD_BITS, {}};
                    placement.bits.assign(
                        static_cast<size_t>(last / WORD_BITS - first / WORD_BITS + 1), 0);
                    for (int b : bits)
                        placement.bits[static_cast<size_t>(b / WORD_BITS - placement.firstWord)] |=
                            uint64_t{1} << (b % WORD_BITS);
                    byFirstPoint[static_cast<size_t>(first)].push_back(
                        static_cast<int>(placements.size()));
                    placements.push_back(std::move(placement));
                }
        }
    }

    // The first sample point of the silhouette still open, from word `from` on; -1 when none.
    int firstOpen(int from) const {
        for (int w = from; w < words; ++w) {
            const uint64_t open =
                silhouette[static_cast<size_t>(w)] & ~covered[static_cast<size_t>(w)];
            // Bits run row by row, so the lowest open bit is the topmost, then leftmost, open
            // point.
            if (open) return w * WORD_BITS + std::countr_zero(open);
        }
        return -1;
    }

    bool fits(const Placement& p) const {
        for (size_t k = 0; k < p.bits.size(); ++k)
            if (p.bits[k] & covered[static_cast<size_t>(p.firstWord) + k]) return false;
        return true;
    }

    // The same call puts a placement down and takes it up again. That works only if fits was true
    // beforehand: a shared bit would be cleared instead of set.
    void toggle(const Placement& p) {
        for (size_t k = 0; k < p.bits.size(); ++k)
            covered[static_cast<size_t>(p.firstWord) + k] ^= p.bits[k];
    }

    // All points before the open one are covered, so the piece that fills it must have it as its
    // own first point; trying that one list therefore misses nothing. On return, covered, left and
    // chosen are as they were on entry, even after a stop.
    void search(int fromWord) {
        const int open = firstOpen(fromWord);
        if (open < 0) {
            // The silhouette can be full while loose pieces remain; such an arrangement is not a
            // solution.
            if (chosen.size() == placedNeeded()) acceptIfGameAgrees();
            return;
        }
        for (int index : byFirstPoint[static_cast<size_t>(open)]) {
            const Placement& p = placements[static_cast<size_t>(index)];
            int& remaining = left[static_cast<size_t>(p.shape)];
            if (remaining == 0) continue;
            // Counted before the overlap test, so placements that do not fit are part of the work
            // measured. The try that reaches the cap is not placed.
            if (++result.tries >= PLACEMENT_CAP) stop();
            if (stopped) return;
            if (!fits(p)) continue;
            toggle(p);
            --remaining;
            chosen.push_back(index);
            // Words before this one are already full, so the next level need not look at them
            // again.
            search(open / WORD_BITS);
            chosen.pop_back();
            ++remaining;
            toggle(p);
            if (stopped) return;
        }
    }

    size_t placedNeeded() const {
        return static_cast<size_t>(std::accumulate(
            shapes.begin(), shapes.end(), 0,
            [](int n, const Shape& s) { return n + static_cast<int>(s.pieces.size()); }));
    }

    // The arrangement counts once the game's board takes every piece where the solver put it.
    void acceptIfGameAgrees() {
        std::vector<TangramGridPoint> at;
        // Starting from the stored solution keeps the fixed pieces in place; the loop below
        // overwrites the loose ones.
        for (int i = 0; i < board.pieceCount(); ++i) at.push_back(board.piece(i).solution);
        std::vector<size_t> next(shapes.size(), 0);
        for (int index : chosen) {
            const Placement& p = placements[static_cast<size_t>(index)];
            // The first use of a shape gets its first piece, the second use its second, so no
            // piece is given two places.
            const int piece =
                shapes[static_cast<size_t>(p.shape)].pieces[next[static_cast<size_t>(p.shape)]++];
            at[static_cast<size_t>(piece)] = {static_cast<float>(p.at.x),
                                              static_cast<float>(p.at.y)};
        }
        if (!dropFaults(board, at).empty()) return;
        if (++result.solutions >= SOLUTION_CAP) stop();
    }

    // Only raises flags; the levels of the search see them and undo their placements on the way
    // out.
    void stop() {
        stopped = true;
        result.capped = true;
    }

    // Held by reference, so the map must outlive the solver.
    const MapData& map;
    TangramBoard board;
    int columns = 0;
    int words = 0;
    std::vector<uint64_t> silhouette;
    std::vector<uint64_t> covered;
    std::vector<Shape> shapes;
    std::vector<int> left;
    std::vector<Placement> placements;
    std::vector<std::vector<int>> byFirstPoint;
    std::vector<int> chosen;
    bool stopped = false;
    Difficulty result;
};

double mean(const std::vector<double>& v, size_t from, size_t count) {
    double sum = 0;
    for (size_t k = from; k < from + count; ++k) sum += v[k];
    return count ? sum / static_cast<double>(count) : 0.0;
}

}  // namespace

double Difficulty::score() const {
    // 63 tries and one solution give log2(64) = 6. With no solution the divisor is 1, which avoids
    // dividing by zero.
    return std::log2(1.0 + static_cast<double>(tries) / std::max(1, solutions));
}

Difficulty measureDifficulty(const MapData& map) {
    if (map.pieces.empty()) return {};
    Solver solver(map);
    return solver.run();
}

// Entry k of the result is the index of the map to show at place k. Groups are runs of neighbours
// with equal piece counts, and equal scores keep their order.
std::vector<int> risingOrder(const std::vector<double>& scores,
                             const std::vector<int>& pieceCounts) {
    const size_t n = scores.size();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    const auto easier = [&](int a, int b) {
        return scores[static_cast<size_t>(a)] < scores[static_cast<size_t>(b)];
    };
    for (size_t begin = 0; begin < n;) {
        size_t end = begin + 1;
        while (end < n && pieceCounts[end] == pieceCounts[begin]) ++end;
        std::stable_sort(order.begin() + static_cast<std::ptrdiff_t>(begin),
                         order.begin() + static_cast<std::ptrdiff_t>(end), easier);
        begin = end;
    }
    // Swaps places 3 and 2, then 7 and 6, and so on, only within a group. The bound spares the
    // last place: with 8 maps just the first swap happens.
    for (size_t k = BREATHER_EVERY - 1; k + 1 < n; k += BREATHER_EVERY)
        if (pieceCounts[k] == pieceCounts[k - 1]) std::swap(order[k], order[k - 1]);
    return order;
}

// Compares the mean of up to four scores at either end. Five scores compare two with two and
// ignore the middle one; fewer than two count as rising.
bool risesThrough(const std::vector<double>& scores) {
    const size_t edge = std::min(EDGE_MAPS, scores.size() / 2);
    if (edge == 0) return true;
    return mean(scores, scores.size() - edge, edge) >= mean(scores, 0, edge);
}

}  // namespace mapgen
