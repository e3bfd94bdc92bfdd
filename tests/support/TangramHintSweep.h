#pragma once
// Hints on random part-solved boards: pieces are dropped at random cells through the board's
// own placement test until some lie on it, a hint places a piece at its solution and sends its
// blockers back, and every piece still placed is tested again with the same overlap test, which
// must find no neighbour under it. The unit test runs a sample of the shipped maps; the
// benchmark program sweeps them all and reports its figures.
#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/platform/FileUtils.h"
#include "game/tangram/TangramBoard.h"
#include "game/tangram/TangramMap.h"

namespace testsupport {

/// One shipped map file: its name ("World_map") and text.
struct ShippedMap {
    std::string name;
    std::string text;
};

/// Every map file under `assetDir`/tangramaps, in name order (empty when none were built).
inline std::vector<ShippedMap> shippedMaps(const std::string& assetDir) {
    std::vector<ShippedMap> maps;
    const std::filesystem::path dir = std::filesystem::path(assetDir) / "tangramaps";
    if (!std::filesystem::exists(dir)) return maps;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() != ".mdata") continue;
        ShippedMap map{entry.path().stem().string(), {}};
        if (engine::FileUtils::readWholeFile(entry.path().string(), map.text)) {
            maps.push_back(std::move(map));
        }
    }
    std::sort(maps.begin(), maps.end(),
              [](const ShippedMap& a, const ShippedMap& b) { return a.name < b.name; });
    return maps;
}

struct HintSweepFigures {
    int maps = 0;
    int boards = 0;
    int hints = 0;
    int piecesPlacedBeforeHints = 0;
    std::vector<std::string> faults;  ///< "map: board n, hint h, piece i overlaps a neighbour"
};

class TangramHintSweep {
public:
    /// Hints used on each board, one after the other while pieces remain to hint.
    static constexpr int HINTS_PER_BOARD = 2;
    /// Random cells tried for each piece before it is left off the board.
    static constexpr int TRIES_PER_PIECE = 12;

    explicit TangramHintSweep(unsigned seed) : random(seed) {}

    /// `boards` random part-solved boards of `shipped`, each with its hints checked. The map
    /// is loaded once by the game's loader; each board starts from the loaded state.
    void sweep(const ShippedMap& shipped, int boards, HintSweepFigures& figures) {
        engine::RefPtr<TangramMap> map(TangramMap::create());
        map->setImagesEnabled(false);
        ++figures.maps;
        if (map->loadFromText(shipped.text) != TangramMap::LOAD_OK || !map->getBoard()) {
            figures.faults.push_back(shipped.name + ": does not load");
            return;
        }
        TangramBoard& board = *map->getBoard();
        std::vector<bool> placedAtLoad;
        for (int i = 0; i < board.pieceCount(); ++i) placedAtLoad.push_back(board.piece(i).placed);
        for (int b = 0; b < boards; ++b) {
            restart(board, placedAtLoad);
            ++figures.boards;
            figures.piecesPlacedBeforeHints += arrange(board);
            for (int h = 0; h < HINTS_PER_BOARD && hint(board); ++h) {
                ++figures.hints;
                for (int i : overlappingPieces(board)) {
                    figures.faults.push_back(shipped.name + ": board " + std::to_string(b) +
                                             ", hint " + std::to_string(h) + ", piece " +
                                             std::to_string(i) + " overlaps a neighbour");
                }
            }
        }
        map->cleanUpMap();
        engine::AutoreleasePool::instance().drain();
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

    static bool movable(const TangramBoard::Piece& p) { return !p.fixed && !p.locked; }

    /// Every piece the loader did not place goes off the board, unlocked.
    static void restart(TangramBoard& board, const std::vector<bool>& placedAtLoad) {
        for (int i = 0; i < board.pieceCount(); ++i) {
            if (placedAtLoad[static_cast<std::size_t>(i)]) continue;
            board.setLocked(i, false);
            board.lift(i);
            board.park(i);
        }
    }

    /// Drops a random share of the movable pieces at random cells the placement test accepts;
    /// returns how many were placed.
    int arrange(TangramBoard& board) {
        std::vector<int> order;
        for (int i = 0; i < board.pieceCount(); ++i) {
            if (movable(board.piece(i))) order.push_back(i);
        }
        std::shuffle(order.begin(), order.end(), random);
        const int wanted = order.empty() ? 0 : uniform(1, static_cast<int>(order.size()));
        const TangramGridPoint size = boardSize(board);
        int placed = 0;
        for (int i : order) {
            if (placed == wanted) break;
            const TangramBoard::Piece& p = board.piece(i);
            const int maxX = std::max(0, static_cast<int>(size.x - p.width));
            const int maxY = std::max(0, static_cast<int>(size.y - p.height));
            for (int tries = 0; tries < TRIES_PER_PIECE; ++tries) {
                const int x = uniform(0, maxX), y = uniform(0, maxY);
                if (board.canPlace(i, x, y)) {
                    board.place(i, static_cast<float>(x), static_cast<float>(y));
                    ++placed;
                    break;
                }
            }
        }
        return placed;
    }

    /// What the hint button does to the board: a random piece not yet at its solution goes
    /// there, locked, and its blockers go off the board. False when every piece lies right.
    bool hint(TangramBoard& board) {
        std::vector<int> off, misplaced;
        for (int i = 0; i < board.pieceCount(); ++i) {
            const TangramBoard::Piece& p = board.piece(i);
            if (!movable(p)) continue;
            if (!p.placed) {
                off.push_back(i);
            } else if (!(p.placedAt == p.solution)) {
                misplaced.push_back(i);
            }
        }
        const std::vector<int>& from = off.empty() ? misplaced : off;
        if (from.empty()) return false;
        const int chosen =
            from[static_cast<std::size_t>(uniform(0, static_cast<int>(from.size()) - 1))];
        const TangramGridPoint solution = board.piece(chosen).solution;
        const std::vector<int> blockers =
            board.hintBlockers(chosen, static_cast<int>(solution.x), static_cast<int>(solution.y));
        board.place(chosen, solution.x, solution.y);
        board.setLocked(chosen, true);
        for (int b : blockers) {
            board.lift(b);
            board.park(b);
        }
        return true;
    }

    /// Placed pieces the overlap test finds on a neighbour; each is lifted, tested where it
    /// lies and put back.
    static std::vector<int> overlappingPieces(TangramBoard& board) {
        std::vector<int> found;
        for (int i = 0; i < board.pieceCount(); ++i) {
            const TangramBoard::Piece& p = board.piece(i);
            if (!p.placed || !movable(p)) continue;
            const TangramGridPoint at = p.placedAt;
            board.lift(i);
            if (board.overlapsPlaced(i, at.x, at.y)) found.push_back(i);
            board.place(i, at.x, at.y);
        }
        return found;
    }

    /// The silhouette's extent in cells: the pieces' solution rectangles.
    static TangramGridPoint boardSize(const TangramBoard& board) {
        TangramGridPoint size{0, 0};
        for (int i = 0; i < board.pieceCount(); ++i) {
            const TangramBoard::Piece& p = board.piece(i);
            size.x = std::max(size.x, p.solution.x + p.width);
            size.y = std::max(size.y, p.solution.y + p.height);
        }
        return size;
    }

    std::mt19937 random;
};

}  // namespace testsupport
