/*
 * Does the bookkeeping of a solve in two separate steps: countFinished counts each finish and
 * sends its events, while book rewards a map only the first time, clears the stored game and
 * measures the world's progress around it.
 */
#include "game/tangram/TangramSolveRecord.h"

#include "game/host/ZelInterface.h"
#include "game/progress/GameInProgress.h"
#include "game/progress/LevelEndCount.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramSceneRules.h"
#include "game/tangram/TangramWorld.h"

namespace {
float solvedShare(const TangramWorld* world) {
    if (!world || world->getMapCount() <= 0) {
        return 0.0f;
    }
    return static_cast<float>(world->getDoneCount()) / static_cast<float>(world->getMapCount());
}
}  // namespace

void TangramSolveRecord::countFinished() {
    const LevelEndCount count = LevelEndCount::record(FinishedGame::TANGRAM);
    if (const char* event = tangram_rules::levelEndMilestone(count.doneBefore)) {
        ZelInterface::sendFBEvent(event);
    }
    if (count.milestoneReached) {
        ZelInterface::sendFBEvent(LevelEndCount::MILESTONE_EVENT);
    }
}

TangramSolveRecord TangramSolveRecord::book(TangramMap* map) {
    TangramSolveRecord record;
    TangramDB* reg = TangramDB::getInstance();
    TangramWorld* active = reg->getActiveWorld();
    // Has to be read before setDone. With 3 of 4 maps done, before is 0.75 and after 1.0, so the
    // world counts as completed; solving a map again later starts at 1.0 and does not.
    record.before = solvedShare(active);
    if (map && active && !map->isDone(active->getName())) {
        record.reward = reg->getActiveMapExp();
        map->setDone(active->getName());
    }
    GameInProgress::clear();
    record.after = solvedShare(active);
    record.worldCompleted = record.after >= 1.0f && record.before != 1.0f;
    if (record.worldCompleted) {
        record.after = 1.0f;
    }
    return record;
}
