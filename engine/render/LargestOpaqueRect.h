#pragma once
// The largest rectangle of fully opaque pixels in a picture read one row at a time, so a large
// picture never has to be held whole: what may be treated as hiding whatever lies below it.
// Plain code without the engine, shared with the sheet packer.
#include <cstdint>
#include <vector>

namespace engine {

class LargestOpaqueRect {
public:
    /// A rectangle of pixels: column, row (counted in the order rows were added), size.
    struct Box {
        int x = 0, y = 0, width = 0, height = 0;
        long area() const { return static_cast<long>(width) * height; }
    };

    /// Looks for pixels of alpha `wanted` (255: fully opaque; 0: fully transparent).
    explicit LargestOpaqueRect(int width, uint8_t wanted = OPAQUE);
    static constexpr uint8_t OPAQUE = 255;
    /// Adds the next row: `width` pixels of 4 bytes, alpha last.
    void addRow(const uint8_t* rgba);
    /// The largest so far (the first of equal ones); empty when no pixel was opaque.
    const Box& best() const { return best_; }

private:
    std::vector<int> run_;  ///< opaque pixels ending at the last row, per column
    std::vector<int> stack_;
    Box best_;
    int rows_ = 0;
    uint8_t wanted_;
};

}  // namespace engine
