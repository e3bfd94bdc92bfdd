#pragma once
// The fixed arrangement of register worlds into the six Tangram packs, translated once when it
// is built. Kept apart from CollectionDB so the table can be checked without a settings store.
#include <memory>
#include <optional>
#include <vector>

#include "game/progress/CollectionPackage.h"

/// Game id of every pack in the catalogue.
constexpr int TANGRAM_GAME_ID = 1;

/// The six packs with their entries; special entries use worlds `registerSplit` + k.
std::vector<std::unique_ptr<CollectionPackage>> buildCatalogue(int registerSplit);

/// Piece counts an entry's name or subtitle promises, fewest and most.
struct CataloguePieceRange {
    int fewest = 0;
    int most = 0;
};

/// What entry `entryIndex` of pack `packIndex` promises; nothing for an entry whose name states
/// no count ("Beginner") or for an index outside the catalogue.
std::optional<CataloguePieceRange> cataloguePieceRange(int packIndex, int entryIndex);
