/*
 * Deals colour indexes from a shrinking list, so none repeats until the list runs out.
 */
#include "game/tangram/TangramColourPool.h"

#include <cstdlib>

TangramColourPool::TangramColourPool() { reset(); }

void TangramColourPool::reset() {
    pool_.clear();
    for (int i = 0; i < COLOUR_COUNT; ++i) {
        pool_.push_back(i);
    }
}

int TangramColourPool::draw() {
    if (pool_.empty()) {
        return std::rand() % COLOUR_COUNT;
    }
    // The list is not empty here, so the modulo cannot divide by zero.
    const std::size_t pick = static_cast<std::size_t>(std::rand()) % pool_.size();
    const int index = pool_[pick];
    pool_.erase(pool_.begin() + static_cast<long>(pick));
    return index;
}
