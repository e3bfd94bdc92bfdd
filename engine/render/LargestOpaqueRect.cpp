/*
 * Finds the largest rectangle of pixels with the wanted alpha: addRow() updates each column's run
 * of matching pixels, then compares the widest rectangles ending at that row with the best so far.
 */
#include "engine/render/LargestOpaqueRect.h"

#include <algorithm>

namespace engine {
namespace {
constexpr int BYTES_PER_PIXEL = 4;
constexpr int ALPHA = 3;
}  // namespace

LargestOpaqueRect::LargestOpaqueRect(int width, uint8_t wanted)
    : run_(static_cast<std::size_t>(std::max(0, width)), 0), wanted_(wanted) {}

void LargestOpaqueRect::addRow(const uint8_t* rgba) {
    const int width = static_cast<int>(run_.size());
    for (int x = 0; x < width; ++x) {
        int& run = run_[static_cast<std::size_t>(x)];
        run = rgba[x * BYTES_PER_PIXEL + ALPHA] == wanted_ ? run + 1 : 0;
    }
    // The runs are a histogram; the largest rectangle under it comes from a stack of rising bars.
    stack_.clear();
    // The extra step at x == width has height 0, which pops every bar still waiting.
    for (int x = 0; x <= width; ++x) {
        const int height = x < width ? run_[static_cast<std::size_t>(x)] : 0;
        while (!stack_.empty() && run_[static_cast<std::size_t>(stack_.back())] >= height) {
            const int barHeight = run_[static_cast<std::size_t>(stack_.back())];
            stack_.pop_back();
            const int left = stack_.empty() ? 0 : stack_.back() + 1;
            // rows_ is still the index of this row: at index 4 a bar of height 3 starts at row 2.
            const Box candidate{left, rows_ - barHeight + 1, x - left, barHeight};
            if (candidate.area() > best_.area()) {
                best_ = candidate;
            }
        }
        stack_.push_back(x);
    }
    ++rows_;
}

}  // namespace engine
