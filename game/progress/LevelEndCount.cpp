/*
 * Keeps one persistent counter per game and reports when their weighted sum first reaches the
 * milestone. `record` raises the finished game's counter, reads the other, and asks
 * `reachesMilestone`.
 */
#include "game/progress/LevelEndCount.h"

#include "engine/platform/Settings.h"

namespace {

constexpr const char* TANGRAM_DONE_KEY = "kv.p.tan.donelevelsfb";
constexpr const char* BLOCKTRIS_DONE_KEY = "kv.p.1010.donelevelsfb";
constexpr const char* MILESTONE_SENT_KEY = "kv.p.stats.lvl200";
constexpr int BLOCKTRIS_RUN_WEIGHT = 2;

}  // namespace

bool LevelEndCount::reachesMilestone(int tangramDone, int blocktrisDone) {
    // Widened before multiplying so that large counts do not overflow. For example, 120 maps and
    // 40 runs give 120 + 80 = 200, which is enough; a run can also step from 199 to 201, hence
    // `>=`.
    return static_cast<long long>(tangramDone) +
               static_cast<long long>(BLOCKTRIS_RUN_WEIGHT) * blocktrisDone >=
           MILESTONE;
}

LevelEndCount LevelEndCount::record(FinishedGame game) {
    engine::Settings* settings = engine::Settings::getInstance();
    const bool tangram = game == FinishedGame::TANGRAM;
    LevelEndCount count;
    count.doneBefore =
        settings->getIntegerForKey(tangram ? TANGRAM_DONE_KEY : BLOCKTRIS_DONE_KEY, 0);
    settings->setIntegerForKey(tangram ? TANGRAM_DONE_KEY : BLOCKTRIS_DONE_KEY,
                               count.doneBefore + 1);
    const int tangramDone =
        tangram ? count.doneBefore + 1 : settings->getIntegerForKey(TANGRAM_DONE_KEY, 0);
    const int blocktrisDone =
        tangram ? settings->getIntegerForKey(BLOCKTRIS_DONE_KEY, 0) : count.doneBefore + 1;
    if (reachesMilestone(tangramDone, blocktrisDone) &&
        !settings->getBoolForKey(MILESTONE_SENT_KEY, false)) {
        // The stored flag keeps later level ends, which still satisfy the sum, from reporting
        // again.
        settings->setBoolForKey(MILESTONE_SENT_KEY, true);
        count.milestoneReached = true;
    }
    return count;
}
