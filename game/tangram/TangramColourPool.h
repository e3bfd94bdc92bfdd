#pragma once
// The colours handed to the pieces of one map: every one of the palette's colours once, in
// random order, and random ones after the palette is used up, so neighbours rarely match.
#include <vector>

class TangramColourPool {
public:
    /// Number of colours of the piece palette.
    static constexpr int COLOUR_COUNT = 18;

    /// A full pool of the indexes 0 to COLOUR_COUNT - 1.
    TangramColourPool();
    /// Refills the pool.
    void reset();
    /// A uniformly random index still in the pool (removed from it); once the pool is empty,
    /// rand() % COLOUR_COUNT.
    int draw();
    int remaining() const { return static_cast<int>(pool_.size()); }

private:
    std::vector<int> pool_;
};
