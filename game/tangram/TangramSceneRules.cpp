/*
 * Plain functions without state: callers pass in the draw, the count or the names and act on the
 * result.
 */
#include "game/tangram/TangramSceneRules.h"

namespace tangram_rules {

// Over {4, 7, 9}, draws of 3 and 8 give 7, and three odd draws give 9. Earlier candidates are
// favoured: with fair draws these three come up in 1/2, 1/4 and 1/4 of cases.
int pickByDraw(const std::vector<int>& candidates, const std::function<int()>& draw) {
    int remembered = -1;
    for (int index : candidates) {
        if (draw() % 2 == 0) {
            return index;
        }
        remembered = index;
    }
    return remembered;
}

namespace {
struct Milestone {
    int doneBefore;
    const char* event;
};
constexpr Milestone MILESTONES[] = {
    {9, "tangram_10_lvlend"},
    {24, "tangram_25_lvlend"},
    {49, "tangram_50_lvlend"},
};
}  // namespace

// The match is exact and the count leaves out the map just finished: 9 means the tenth finish,
// while 10 sends nothing.
const char* levelEndMilestone(int doneBefore) {
    for (const Milestone& m : MILESTONES) {
        if (m.doneBefore == doneBefore) {
            return m.event;
        }
    }
    return nullptr;
}

// One rule for both games: a Blocktris run counts twice.
std::string mapCaption(const std::string& entryName, int mapNumber) {
    return entryName + " - " + std::to_string(mapNumber);
}

std::string mapStartEvent(const std::string& pack, const std::string& entry, int mapNumber) {
    return pack + "." + entry + "." + std::to_string(mapNumber);
}

std::string mapErrorEvent(int code, const std::string& pack, const std::string& entry,
                          int mapNumber) {
    return "ERROR." + std::to_string(code) + "/" + pack + "/" + entry + "/" +
           std::to_string(mapNumber);
}

}  // namespace tangram_rules
