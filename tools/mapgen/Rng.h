#pragma once
// Deterministic random source for the generator: the same seed gives the same puzzles on every
// platform and standard library, which the committed map files depend on.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace mapgen {

class Rng {
public:
    explicit Rng(uint64_t seed) : state_(seed) {}

    /// Next 64 random bits (splitmix64).
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    /// Uniform integer in [0, n); 0 when n <= 0.
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }
    /// Uniform integer in [lo, hi].
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    /// Uniform real in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }

    template <typename T>
    void shuffle(std::vector<T>& v) {
        for (size_t i = v.size(); i > 1; --i)
            std::swap(v[i - 1], v[static_cast<size_t>(below(static_cast<int>(i)))]);
    }
    template <typename T>
    const T& pick(const std::vector<T>& v) {
        return v[static_cast<size_t>(below(static_cast<int>(v.size())))];
    }

private:
    uint64_t state_;
};

/// Stable 64-bit hash of a text (FNV-1a), used to derive per-world seeds from names.
inline uint64_t hashText(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull;
    for (unsigned char c : text) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

}  // namespace mapgen
