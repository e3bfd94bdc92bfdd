/*
 * Packs frames into one texture by trying sheet sizes in rising order until the skyline placement
 * fits them all, then copies the pixels and records where each frame went. Placement works on
 * cells that include the padding, while the recorded rectangles cover the bare frame. The
 * rectangle finders look at each frame's own pixels, so their results do not depend on the
 * packing.
 */
#include "SheetPacker.h"

#include <algorithm>
#include <utility>

#include "engine/render/LargestOpaqueRect.h"

namespace artpack {

namespace {

constexpr int MIN_SHEET_SIDE = 64;

struct Cell {
    // Index into the sorted frame list; x and y are the corner of the padded cell, not of the
    // frame.
    size_t frame;
    int x, y;
};

// Skyline bottom-left packing of cells (frame + padding): each cell goes where its top edge is
// lowest, leftmost on ties. Frames arrive tallest first, which keeps the skyline flat.
struct Segment {
    // y is the first free row under the cells placed so far, counted down from the top of the
    // sheet, so the lowest place is the smallest y. Segments run left to right without gaps and
    // together span the sheet width.
    int x, y, width;
};

// Returns the y at which a cell of width w can rest when its left edge is at segment i, or -1 when
// it would pass the right edge. The cell must clear each segment it spans, so the largest y
// counts: over {0,10,30} and {30,20,70} a width of 50 rests at 20.
int restingHeight(const std::vector<Segment>& sky, size_t i, int w, int sheetW) {
    if (sky[i].x + w > sheetW) {
        return -1;
    }
    int y = 0, left = w;
    for (size_t j = i; j < sky.size() && left > 0; ++j) {
        y = std::max(y, sky[j].y);
        left -= sky[j].width;
    }
    return left > 0 ? -1 : y;
}

// Puts the new cell's edge in front of segment i, then removes or shortens the old segments it
// covers. On an empty 64-wide sheet, a cell 24 wide with top 34 leaves {0,34,24} and {24,0,40}.
void raiseSkyline(std::vector<Segment>& sky, size_t i, int x, int w, int top) {
    sky.insert(sky.begin() + static_cast<long>(i), Segment{x, top, w});
    size_t j = i + 1;
    while (j < sky.size() && sky[j].x < x + w) {
        const int overlap = x + w - sky[j].x;
        if (overlap >= sky[j].width) {
            sky.erase(sky.begin() + static_cast<long>(j));
        } else {
            sky[j].x += overlap;
            sky[j].width -= overlap;
            break;
        }
    }
    // Joining neighbours of equal height keeps the skyline short and offers a wide ledge as one
    // starting point.
    for (size_t k = 0; k + 1 < sky.size();) {
        if (sky[k].y == sky[k + 1].y) {
            sky[k].width += sky[k + 1].width;
            sky.erase(sky.begin() + static_cast<long>(k) + 1);
        } else {
            ++k;
        }
    }
}

std::optional<std::vector<Cell>> placeOnSkyline(const std::vector<Frame>& frames, int sheetW,
                                                int sheetH) {
    std::vector<Segment> sky = {{0, 0, sheetW}};
    std::vector<Cell> cells;
    for (size_t f = 0; f < frames.size(); ++f) {
        const int w = frames[f].image.width + 2 * FRAME_PADDING;
        const int h = frames[f].image.height + 2 * FRAME_PADDING;
        int bestY = -1;
        size_t bestI = 0;
        for (size_t i = 0; i < sky.size(); ++i) {
            const int y = restingHeight(sky, i, w, sheetW);
            // The strict comparison keeps the first, and so leftmost, of equally good places.
            if (y >= 0 && y + h <= sheetH && (bestY < 0 || y < bestY)) {
                bestY = y;
                bestI = i;
            }
        }
        if (bestY < 0) {
            return std::nullopt;
        }
        cells.push_back({f, sky[bestI].x, bestY});
        raiseSkyline(sky, bestI, sky[bestI].x, w, bestY + h);
    }
    return cells;
}

// The area never falls along the list: 64 x 64, 128 x 64, 128 x 128, 256 x 128 and on to 2048 x
// 2048. The first size that works is thus the smallest candidate that does.
std::vector<std::pair<int, int>> candidateSizes() {
    std::vector<std::pair<int, int>> sizes;
    for (int side = MIN_SHEET_SIDE; side <= MAX_SHEET_SIDE; side *= 2) {
        sizes.emplace_back(side, side / 2 >= MIN_SHEET_SIDE ? side / 2 : side);
        sizes.emplace_back(side, side);
    }
    return sizes;
}

}  // namespace

namespace {
PixelRect largestRectOfAlpha(const Image& image, uint8_t alpha) {
    engine::LargestOpaqueRect finder(image.width, alpha);
    for (int y = 0; y < image.height; ++y) {
        finder.addRow(image.at(0, y));
    }
    const engine::LargestOpaqueRect::Box& best = finder.best();
    return PixelRect{best.x, best.y, best.width, best.height};
}
}  // namespace

PixelRect largestOpaqueRect(const Image& image) {
    return largestRectOfAlpha(image, engine::LargestOpaqueRect::OPAQUE);
}

std::vector<PixelRect> clearRects(const Image& image) {
    // A hole smaller than this saves less than the pieces around it cost.
    constexpr int MIN_SIDE = 16;
    constexpr std::size_t MAX_RECTS = 3;
    constexpr uint8_t TAKEN = 1;
    // The search works on a copy, because found areas are marked in the alpha channel.
    Image left = image;
    std::vector<PixelRect> rects;
    while (rects.size() < MAX_RECTS) {
        const PixelRect clear = largestRectOfAlpha(left, 0);
        if (clear.width < MIN_SIDE || clear.height < MIN_SIDE) {
            break;
        }
        rects.push_back(clear);
        for (int y = clear.y; y < clear.y + clear.height; ++y) {
            for (int x = clear.x; x < clear.x + clear.width; ++x) {
                // A non-zero alpha takes these pixels out of the next search, which keeps the
                // rectangles from overlapping.
                left.at(x, y)[3] = TAKEN;
            }
        }
    }
    return rects;
}

PixelRect visibleRect(const Image& image) {
    constexpr int FILTER_REACH = 1;
    // The start values are inverted, so right stays -1 when no pixel is visible.
    int left = image.width, right = -1, top = image.height, bottom = -1;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.at(x, y)[3] != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return PixelRect{};
    }
    // For one visible pixel at (0, 5) in a 10 x 10 picture the result is x 0, y 4, width 2, height
    // 3: the margin is cut off at the left edge.
    left = std::max(0, left - FILTER_REACH);
    top = std::max(0, top - FILTER_REACH);
    right = std::min(image.width - 1, right + FILTER_REACH);
    bottom = std::min(image.height - 1, bottom + FILTER_REACH);
    return PixelRect{left, top, right - left + 1, bottom - top + 1};
}

std::optional<Sheet> packSheet(std::vector<Frame> frames) {
    // Tall frames first suits the skyline, and the width and name settle ties so that the input
    // order has no influence.
    std::sort(frames.begin(), frames.end(), [](const Frame& a, const Frame& b) {
        if (a.image.height != b.image.height) {
            return a.image.height > b.image.height;
        }
        if (a.image.width != b.image.width) {
            return a.image.width > b.image.width;
        }
        return a.name < b.name;
    });
    for (const auto& [w, h] : candidateSizes()) {
        auto cells = placeOnSkyline(frames, w, h);
        if (!cells) {
            continue;
        }
        Sheet sheet;
        sheet.image = Image(w, h);
        for (const Cell& cell : *cells) {
            const Frame& f = frames[cell.frame];
            // The frame sits inside its cell, so a cell at (0, 0) puts the frame at (2, 2), and
            // the extruded border fills the padding around it.
            const int fx = cell.x + FRAME_PADDING, fy = cell.y + FRAME_PADDING;
            blitExtruded(f.image, sheet.image, fx, fy, FRAME_PADDING);
            sheet.placements.push_back({f.name, fx, fy, f.image.width, f.image.height,
                                        largestOpaqueRect(f.image), visibleRect(f.image),
                                        clearRects(f.image)});
        }
        std::sort(sheet.placements.begin(), sheet.placements.end(),
                  [](const Placement& a, const Placement& b) { return a.name < b.name; });
        return sheet;
    }
    return std::nullopt;
}

}  // namespace artpack
