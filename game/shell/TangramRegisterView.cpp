/*
 * Answers the progress store's questions by passing each to the TangramDB singleton. Queries about
 * one world look it up first and turn a missing world into an empty name, zero or false, so the
 * store needs no null checks. connectPuzzleRegister hands one shared view to CollectionDB.
 */
#include "game/shell/TangramRegisterView.h"

#include "game/progress/CollectionDB.h"
#include "game/tangram/TangramDB.h"
#include "game/tangram/TangramMap.h"
#include "game/tangram/TangramWorld.h"

// select passes the world index on unchanged, so both sides must use the same value for no world.
static_assert(TangramDB::kNoWorld == PuzzleRegister::NO_WORLD, "one value means no world");

namespace {
TangramDB* reg() { return TangramDB::getInstance(); }
}  // namespace

void TangramRegisterView::load() { reg()->loadRegister(); }

int TangramRegisterView::firstFileWorldCount() const { return reg()->getRegisterSplit(); }

int TangramRegisterView::worldCount() const { return reg()->getWorldCount(); }

bool TangramRegisterView::hasWorld(int world) const { return reg()->getWorld(world) != nullptr; }

std::string TangramRegisterView::worldName(int world) const {
    const TangramWorld* found = reg()->getWorld(world);
    return found ? found->getName() : std::string();
}

int TangramRegisterView::mapCount(int world) const {
    const TangramWorld* found = reg()->getWorld(world);
    return found ? found->getMapCount() : 0;
}

int TangramRegisterView::solvedMapCount(int world) const {
    const TangramWorld* found = reg()->getWorld(world);
    return found ? found->getDoneCount() : 0;
}

bool TangramRegisterView::isWorldSolved(int world) const {
    const TangramWorld* found = reg()->getWorld(world);
    return found && found->isDone();
}

bool TangramRegisterView::isMapSolved(int world, int map) const {
    const TangramWorld* found = reg()->getWorld(world);
    TangramMap* played = found ? found->getMap(map) : nullptr;
    // A map is only looked up in a world that was found, so found is not null once played is set.
    return played && played->isDone(found->getName());
}

void TangramRegisterView::select(int world, int map) {
    TangramDB* tangramRegister = reg();
    tangramRegister->setActiveMapIndex(map);
    tangramRegister->setActiveWorldIndex(world);
    // Runs after both indices are set, so it works on the new selection.
    tangramRegister->prepareAssets();
}

void connectPuzzleRegister() {
    // Static, so the address handed over stays valid after this call.
    static TangramRegisterView view;
    CollectionDB::useRegister(&view);
}
