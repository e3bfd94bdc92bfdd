#pragma once
// One pack of the catalogue: a named, ordered list of entries shown together in the menus.
#include <memory>
#include <string>
#include <vector>

#include "game/progress/ColPackNameID.h"

class CollectionPackage {
public:
    /// A pack with no entries; `index` is its position in the catalogue.
    static std::unique_ptr<CollectionPackage> create(int gameID, int index, std::string name);

    /// Appends a regular entry (no stars needed, first page, no subtitle).
    void pushPackageID(int worldIndex, std::string name);
    /// Appends an entry with every field given.
    void pushPackageID(int worldIndex, std::string name, std::string subtitle, int starsRequired,
                       int page);

    std::vector<ColPackNameID> entries;  ///< in insertion order
    std::string name;                    ///< already translated
    int gameID = 0;                      ///< 1 = Tangram
    int index = 0;

private:
    CollectionPackage() = default;
};
