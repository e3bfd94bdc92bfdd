#pragma once
// The count of finished levels of both games (Tangram maps and Blocktris runs) and the one-time
// milestone they reach together, kept in the settings store: both level ends count here, so
// the keys and the milestone's rule live once.

/// The game whose level just ended.
enum class FinishedGame { TANGRAM, BLOCKTRIS };

struct LevelEndCount {
    /// Analytics event of the milestone, sent once ever.
    static constexpr const char* MILESTONE_EVENT = "total_level_end_200";
    /// Finished levels of both games that reach it; a Blocktris run counts twice.
    static constexpr int MILESTONE = 200;

    /// Levels of the game finished before this one.
    int doneBefore = 0;
    /// This level end reaches the milestone for the first time.
    bool milestoneReached = false;

    /// Counts a finished level of `game`.
    static LevelEndCount record(FinishedGame game);
    /// Whether `tangramDone` maps and `blocktrisDone` runs reach the milestone.
    static bool reachesMilestone(int tangramDone, int blocktrisDone);
};
