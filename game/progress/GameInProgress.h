#pragma once
// The game the player is in the middle of, kept in the settings store apart from the progress
// keys (its own key prefix, with a version) so that a process killed in the background comes
// back to the same board. Each save is one transaction of the keys that changed; a load checks
// every value against the game's ranges and drops, with a log line, whatever does not fit.
#include <array>
#include <optional>
#include <vector>

class GameInProgress {
public:
    /// Bumped whenever the stored layout changes; other versions are dropped on load.
    static constexpr int VERSION = 1;
    static constexpr int BOARD_CELLS = 100;
    static constexpr int OFFER_SLOTS = 3;

    enum class Game { NONE = 0, BLOCKTRIS = 1, TANGRAM = 2 };

    /// A Blocktris run between two moves.
    struct BlocktrisRun {
        /// Tile look per board cell (index column x 10 + row); -1 where the cell is empty.
        std::array<int, BOARD_CELLS> looks{};
        struct Offer {
            bool used = true;  ///< placed already (or never dealt)
            int type = 1;      ///< 1..20
            int rotation = 0;  ///< quarter turns, 0..3
            int look = 0;
            bool operator==(const Offer&) const = default;
        };
        std::array<Offer, OFFER_SLOTS> offers{};
        int score = 0;
        bool highscoreBeaten = false;
        bool continued = false;
        /// The deal rule's memory: the last deal held a large piece.
        bool restrictLarge = false;
        /// 1..3 while the tutorial runs, 0 in a free run.
        int tutorialStep = 0;
        bool operator==(const BlocktrisRun&) const = default;
    };

    /// A Tangram map between two moves.
    struct TangramRun {
        /// The selection the menus hand to the game: pack page, pack, entry, map.
        int page = 0;
        int pack = 0;
        int entry = 0;
        int map = 0;
        /// Fingerprint of the map's pieces when it was stored: a changed map file is refused.
        int fingerprint = 0;
        /// By map-file id, lowest first.
        struct Piece {
            int id = 0;
            bool placed = false;
            bool byHint = false;
            int x = 0;  ///< rectangle corner in whole cells, while placed
            int y = 0;
            /// What the load drew for the piece's look (palette index, decoration seed);
            /// -1 and 0 where a state from before these were kept does not say.
            int colour = -1;
            int lookSeed = 0;
            bool operator==(const Piece&) const = default;
        };
        std::vector<Piece> pieces;
        /// Map-file ids of pieces in the order they were placed: undo takes the last first.
        std::vector<int> undo;
        /// Map-file ids in tray order, first slot first; empty where the state does not say.
        std::vector<int> tray;
        bool operator==(const TangramRun&) const = default;
    };

    /// Which game has a state stored (NONE also for a state of another version).
    static Game stored();
    /// Stores `run` as the game in progress, in one transaction.
    static void saveBlocktris(const BlocktrisRun& run);
    static void saveTangram(const TangramRun& run);
    /// Nothing to resume any more (the game ended or was left).
    static void clear();
    /// The stored run when it is a Blocktris run within the game's ranges; otherwise nothing,
    /// and a state that does not fit is dropped with a log line.
    static std::optional<BlocktrisRun> loadBlocktris();
    /// The stored map when it is a Tangram map whose values are in range; whether it fits the
    /// map file is the scene's check (see `drop`).
    static std::optional<TangramRun> loadTangram();
    /// Drops the stored state for `reason`, logged once.
    static void drop(const char* reason);
};
