#pragma once
// What solving a Tangram map books: the count of finished maps and its milestone events, the
// map's solved flag with the experience it earns the first time, and how much of its world
// was solved before and after, which the level-end panel shows.
class TangramMap;

struct TangramSolveRecord {
    int reward = 0;    ///< experience earned; 0 when the map was solved before
    float before = 0;  ///< solved share of the world before, 0 to 1
    float after = 0;   ///< solved share after; exactly 1 when this map completed the world
    bool worldCompleted = false;

    /// Counts one more finished map and sends the milestone events it reaches.
    static void countFinished();
    /// Stores `map` (of the register's active world) as solved and drops the stored game in
    /// progress, which has nothing left to resume.
    static TangramSolveRecord book(TangramMap* map);
};
