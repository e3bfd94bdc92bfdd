#pragma once
// The Tangram register as the progress store sees it. It asks the register afresh on every
// call, so a register that tests drop and build again is always the one answering.
#include "game/progress/PuzzleRegister.h"

class TangramRegisterView : public PuzzleRegister {
public:
    void load() override;
    int firstFileWorldCount() const override;
    int worldCount() const override;
    bool hasWorld(int world) const override;
    std::string worldName(int world) const override;
    int mapCount(int world) const override;
    int solvedMapCount(int world) const override;
    bool isWorldSolved(int world) const override;
    bool isMapSolved(int world, int map) const override;
    void select(int world, int map) override;
};

/// Connects the Tangram register to the progress store (start-up, and tests that use the
/// store's catalogue); before the store is first used.
void connectPuzzleRegister();
