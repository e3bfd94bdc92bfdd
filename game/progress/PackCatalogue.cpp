/*
 * Lays out the six Tangram packs from one constant table and answers questions about it.
 * buildCatalogue walks the table and pushes each pack's entries in a fixed order: the lead entry
 * if there is one, the regular run, then the special entries. cataloguePieceRange walks the same
 * order without building anything, so an entry index means the same entry in both, and a change to
 * the order in one must be made in the other. The table holds only text keys; names and subtitles
 * are looked up while the packs are built.
 */
#include "game/progress/PackCatalogue.h"

#include <string>

#include "game/progress/CatalogueText.h"

namespace {

// Piece counts and name numbers in the table are all positive, so -1 cannot be mistaken for a real
// one.
constexpr int NO_NUMBER = -1;
constexpr char NO_LETTER = '\0';
constexpr int SPECIAL_PAGE = 1;

// Regular entries: consecutive worlds of the first register file, named by piece count.
struct RegularRun {
    // World and piece count rise together: entry i plays firstWorld + i and promises firstPieces +
    // i pieces. {3, 5, 14} covers worlds 3 to 16 with 5 to 18 pieces.
    int firstWorld;
    int firstPieces;
    int count;
};

// A special entry plays world registerSplit + k of the second register file.
struct SpecialEntry {
    // An offset, not a world index. Across all packs the table uses each offset from 0 to 36
    // exactly once.
    int k;
    const char* nameKey;
    int nameNumber;   // NO_NUMBER when the name takes none
    char nameLetter;  // NO_LETTER when the name takes none
    int piecesLow;
    int piecesHigh;  // NO_NUMBER for a single count ("# Mania" entries)
    // Rises from entry to entry within each pack, for example 6, 11, 18, 30, 42 in Classic.
    int starsRequired;
};

struct PackSpec {
    const char* nameKey;
    const char* leadEntryKey;  // an extra first regular entry named by a plain key, or null
    int leadEntryWorld;
    RegularRun regular;
    std::vector<SpecialEntry> special;
};

// Built on the first call and kept, so both readers share one table and references into it stay
// valid. A pack's position here is its pack index. Lead entry and regular runs together cover
// worlds 2 to 69 without overlap, so registerSplit must be at least 70 to keep the special entries
// off them.
const std::vector<PackSpec>& catalogueTable() {
    static const std::vector<PackSpec> TABLE = {
        {"Square",
         "Beginner",
         2,
         {3, 5, 14},
         {
             {7, "Triangles C", NO_NUMBER, 'A', 7, 10, 2},
             {4, "Twin Squares", NO_NUMBER, NO_LETTER, 7, 12, 4},
             {0, "Quadrangles C", NO_NUMBER, 'A', 6, 9, 7},
             {2, "Medium", NO_NUMBER, NO_LETTER, 7, 9, 10},
             {6, "Spikes", NO_NUMBER, NO_LETTER, 7, 9, 14},
             {5, "# Mania", 8, NO_LETTER, 8, NO_NUMBER, 18},
             {8, "Triangles C", NO_NUMBER, 'B', 11, 14, 23},
             {9, "# Dregrees C", 45, 'A', 7, 9, 26},
             {3, "Advanced", NO_NUMBER, NO_LETTER, 10, 13, 30},
             {1, "Quadrangles C", NO_NUMBER, 'B', 10, 13, 35},
             {11, "# Mania", 10, NO_LETTER, 10, NO_NUMBER, 41},
             {10, "# Dregrees C", 45, 'B', 10, 14, 46},
             {12, "Puzzler Pack", NO_NUMBER, NO_LETTER, 15, 18, 53},
         }},
        {"Shapes",
         nullptr,
         0,
         {28, 5, 10},
         {
             {22, "Double C", NO_NUMBER, 'A', 7, 9, 5},
             {24, "Quadrangles C", NO_NUMBER, 'A', 7, 9, 9},
             {26, "Symmetry C", NO_NUMBER, 'A', 6, 8, 14},
             {18, "Medium Pack", NO_NUMBER, NO_LETTER, 8, 10, 18},
             {19, "Isometric C", NO_NUMBER, 'A', 6, 8, 25},
             {21, "# Mania", 9, NO_LETTER, 9, NO_NUMBER, 30},
             {25, "Quadrangles C", NO_NUMBER, 'B', 10, 12, 36},
             {23, "Double C", NO_NUMBER, 'B', 9, 12, 39},
             {20, "Isometric C", NO_NUMBER, 'B', 8, 10, 46},
             {27, "Symmetry C", NO_NUMBER, 'B', 9, 11, 57},
             {28, "Puzzler Pack", NO_NUMBER, NO_LETTER, 11, 14, 70},
         }},
        {"Blocks",
         nullptr,
         0,
         {48, 5, 10},
         {
             {34, "Chaotic C", NO_NUMBER, 'A', 7, 9, 8},
             {36, "# Mania", 7, NO_LETTER, 7, NO_NUMBER, 12},
             {31, "Symmetry C", NO_NUMBER, 'A', 6, 8, 15},
             {29, "Square Board C", NO_NUMBER, 'A', 6, 8, 23},
             {33, "Double", NO_NUMBER, NO_LETTER, 6, 8, 32},
             {35, "Chaotic C", NO_NUMBER, 'B', 9, 12, 43},
             {32, "Symmetry C", NO_NUMBER, 'B', 8, 10, 52},
             {30, "Square Board C", NO_NUMBER, 'B', 8, 10, 68},
         }},
        {"Classic",
         nullptr,
         0,
         {17, 5, 11},
         {
             {13, "Medium Pack", NO_NUMBER, NO_LETTER, 7, 9, 6},
             {14, "# Mania", 8, NO_LETTER, 8, NO_NUMBER, 11},
             {15, "# Mania", 9, NO_LETTER, 9, NO_NUMBER, 18},
             {16, "# Mania", 10, NO_LETTER, 10, NO_NUMBER, 30},
             {17, "Puzzler Pack", NO_NUMBER, NO_LETTER, 12, 15, 42},
         }},
        {"Walls", nullptr, 0, {58, 5, 12}, {}},
        {"Rectangles", nullptr, 0, {38, 5, 10}, {}},
    };
    return TABLE;
}

// The case with both number and letter is tested first; otherwise such an entry would stop at the
// number branch and lose its letter.
std::string specialName(const SpecialEntry& entry) {
    const bool hasNumber = entry.nameNumber != NO_NUMBER;
    const bool hasLetter = entry.nameLetter != NO_LETTER;
    if (hasNumber && hasLetter) {
        return catalogueText(entry.nameKey, entry.nameNumber, entry.nameLetter);
    }
    if (hasNumber) {
        return catalogueText(entry.nameKey, entry.nameNumber);
    }
    if (hasLetter) {
        return catalogueText(entry.nameKey, entry.nameLetter);
    }
    return catalogueText(entry.nameKey);
}

std::string specialSubtitle(const SpecialEntry& entry) {
    // Tested first so that the -1 marker never reaches a subtitle. A # Mania entry passes just its
    // 8; the first Triangles C entry passes 7 and 10.
    if (entry.piecesHigh == NO_NUMBER) {
        return catalogueText("# Pieces", entry.piecesLow);
    }
    return catalogueText("#-# Pieces", entry.piecesLow, entry.piecesHigh);
}

}  // namespace

std::vector<std::unique_ptr<CollectionPackage>> buildCatalogue(int registerSplit) {
    std::vector<std::unique_ptr<CollectionPackage>> packs;
    for (const PackSpec& spec : catalogueTable()) {
        // The number of packs pushed so far is this pack's index: 0 for Square, 5 for Rectangles.
        auto pack = CollectionPackage::create(TANGRAM_GAME_ID, static_cast<int>(packs.size()),
                                              catalogueText(spec.nameKey));
        if (spec.leadEntryKey) {
            pack->pushPackageID(spec.leadEntryWorld, catalogueText(spec.leadEntryKey));
        }
        for (int i = 0; i < spec.regular.count; ++i) {
            pack->pushPackageID(spec.regular.firstWorld + i,
                                catalogueText("# Pieces", spec.regular.firstPieces + i));
        }
        for (const SpecialEntry& entry : spec.special) {
            // With a registerSplit of 70, Square's first special entry (k = 7) plays world 77.
            pack->pushPackageID(registerSplit + entry.k, specialName(entry), specialSubtitle(entry),
                                entry.starsRequired, SPECIAL_PAGE);
        }
        packs.push_back(std::move(pack));
    }
    return packs;
}

// In Square, index 0 is Beginner and has no range, 1 gives 5 to 5, 14 gives 18 to 18, and 15 is
// the first special entry with 7 to 10.
std::optional<CataloguePieceRange> cataloguePieceRange(int packIndex, int entryIndex) {
    const auto& table = catalogueTable();
    if (packIndex < 0 || packIndex >= static_cast<int>(table.size()) || entryIndex < 0) {
        return std::nullopt;
    }
    const PackSpec& spec = table[static_cast<size_t>(packIndex)];
    int index = entryIndex;
    if (spec.leadEntryKey) {
        if (index == 0) return std::nullopt;
        --index;
    }
    if (index < spec.regular.count) {
        const int pieces = spec.regular.firstPieces + index;
        return CataloguePieceRange{pieces, pieces};
    }
    index -= spec.regular.count;
    // Only the upper end needs a test: the index was at least the regular count before the
    // subtraction, so it cannot be negative. Walls has no special entries, so its index 12 ends
    // here.
    if (index >= static_cast<int>(spec.special.size())) return std::nullopt;
    const SpecialEntry& entry = spec.special[static_cast<size_t>(index)];
    // A single count is its own upper end: 8 pieces gives 8 to 8.
    const int most = entry.piecesHigh == NO_NUMBER ? entry.piecesLow : entry.piecesHigh;
    return CataloguePieceRange{entry.piecesLow, most};
}
