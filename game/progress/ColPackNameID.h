#pragma once
// One entry of a pack: the register world it plays and what opens it. Passed by value.
#include <string>

struct ColPackNameID {
    int starsRequired = 0;  ///< total stars needed to open it; 0 for regular entries
    int page = 0;           ///< 0 regular page, 1 special page of the pack menu
    int worldIndex = 0;     ///< index into the Tangram register's worlds
    std::string subtitle;   ///< translated; empty for regular entries
    std::string name;       ///< translated display name
};
