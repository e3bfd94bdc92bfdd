#pragma once
// The map file text: one line of numbers separated by single spaces, with the section letters
// "s" (next outline), "m" (pieces follow), "i" (new piece and its id), "u" (hull follows) and
// "w" (fixed piece). Also the XML register that names worlds and maps.
#include <optional>
#include <string>
#include <vector>

#include "MapData.h"

namespace mapgen {

/// The exact file text for a map; a fixed piece must come first so that "w" precedes an "i".
std::string writeMapText(const MapData& map);

/// Reads the text the way the game's loader does (character by character, numbers ended by a
/// space or the end, repeated outline points dropped). Never fails; odd text gives odd data.
MapData readMapTextLikeGame(const std::string& text);

/// Reads the text strictly: empty result with a reason when it is not in the canonical form.
std::optional<MapData> readMapTextStrict(const std::string& text, std::string& why);

struct RegisterWorld {
    std::string name;
    std::vector<std::string> maps;
};

/// The register file text for the given worlds.
std::string writeRegisterText(const std::vector<RegisterWorld>& worlds);
/// Parses a register file with an XML reader, as the game does; empty with a reason on failure.
std::optional<std::vector<RegisterWorld>> readRegisterText(const std::string& text,
                                                           std::string& why);

}  // namespace mapgen
