#pragma once
// Small rules of the Tangram play screen that need no scene: which piece a hint picks, the
// analytics milestones of finished maps, and the texts of the map caption and host events.
#include <functional>
#include <string>
#include <vector>

namespace tangram_rules {

/// Index picked among `candidates` (in order): each draws a number, an even one takes it at
/// once; when none does, the last candidate. -1 when there are none.
int pickByDraw(const std::vector<int>& candidates, const std::function<int()>& draw);

/// Finished maps before this one (`doneBefore`) -> the event it sends, or null.
const char* levelEndMilestone(int doneBefore);

/// The second caption line: entry name, " - ", map number.
std::string mapCaption(const std::string& entryName, int mapNumber);
/// Host event of a map that started: pack.entry.number.
std::string mapStartEvent(const std::string& pack, const std::string& entry, int mapNumber);
/// Host event of a map that did not load: ERROR.code/pack/entry/number.
std::string mapErrorEvent(int code, const std::string& pack, const std::string& entry,
                          int mapNumber);

}  // namespace tangram_rules
