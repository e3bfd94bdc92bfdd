#include "SheetPacker.h"

#include <algorithm>
#include <utility>

namespace artpack {

namespace {

constexpr int kMinSheetSide = 64;

struct Cell {
    size_t frame;
    int x, y;
};

// Shelf packing of cells (frame + padding); frames must already be sorted tallest first.
std::optional<std::vector<Cell>> placeOnShelves(const std::vector<Frame>& frames, int sheetW, int sheetH) {
    std::vector<Cell> cells;
    int shelfY = 0, shelfH = 0, cursorX = 0;
    for (size_t i = 0; i < frames.size(); ++i) {
        const int w = frames[i].image.width + 2 * kFramePadding;
        const int h = frames[i].image.height + 2 * kFramePadding;
        if (w > sheetW) return std::nullopt;
        if (cursorX + w > sheetW) {
            shelfY += shelfH;
            cursorX = 0;
            shelfH = 0;
        }
        if (shelfY + h > sheetH) return std::nullopt;
        cells.push_back({i, cursorX, shelfY});
        cursorX += w;
        shelfH = std::max(shelfH, h);
    }
    return cells;
}

std::vector<std::pair<int, int>> candidateSizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int side = kMinSheetSide; side <= kMaxSheetSide; side *= 2) {
        sizes.emplace_back(side, side / 2 >= kMinSheetSide ? side / 2 : side);
        sizes.emplace_back(side, side);
    }
    return sizes;
}

}  // namespace

std::optional<Sheet> packSheet(std::vector<Frame> frames) {
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        if (a.image.height != b.image.height) return a.image.height > b.image.height;
        if (a.image.width != b.image.width) return a.image.width > b.image.width;
        return a.name < b.name;
    });
    for (const auto& [w, h] : candidateSizes()) {
        auto cells = placeOnShelves(frames, w, h);
        if (!cells) continue;
        Sheet sheet;
        sheet.image = Image(w, h);
        for (const Cell& cell : *cells) {
            const Frame& f = frames[cell.frame];
            const int fx = cell.x + kFramePadding, fy = cell.y + kFramePadding;
            blitExtruded(f.image, sheet.image, fx, fy, kFramePadding);
            sheet.placements.push_back({f.name, fx, fy, f.image.width, f.image.height});
        }
        std::sort(sheet.placements.begin(), sheet.placements.end(),
                  [](const Placement& a, const Placement& b) { return a.name < b.name; });
        return sheet;
    }
    return std::nullopt;
}

}  // namespace artpack
