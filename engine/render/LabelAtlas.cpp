/*
 * Packs small images into a few square page textures, in horizontal shelves filled from left to
 * right. place() reserves room and hands out a slot whose coordinates lie inside a one-texel
 * border; release() takes that slot back and must run before its owner's buffers go away. Pixels
 * go from withBorder() either straight to upload(), or through queueUpload() and the next
 * uploadQueued(). Both ways end in preparePage(), which creates GPU storage on demand and counts
 * how often it did. Live counts on shelves and pages decide when room can be reused, and pages are
 * replaced or dropped only outside a frame.
 */
#include "engine/render/LabelAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Director.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
constexpr int BORDER = 1;
constexpr int BYTES_PER_PIXEL = 4;
// Shelf heights come in steps so that labels of one font size share shelves.
constexpr int SHELF_STEP = 8;
// Page sides come in steps of this many texels.
constexpr int PAGE_SIDE_STEP = 64;

bool outsideFrame() {
    // Not while a frame is drawn: its pending batches may still name a page.
    const Renderer* renderer = Renderer::getCurrent();
    return !renderer || !renderer->isInFrame();
}

// Rounds up to a multiple of SHELF_STEP: a padded height of 18 gives (18 + 7) / 8 * 8 = 24, while
// 24 stays 24.
int shelfHeightFor(int paddedHeight) {
    return (paddedHeight + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
}
}  // namespace

LabelAtlas& LabelAtlas::shared() {
    // Never destroyed: its textures must not outlive the texture registry at exit.
    static auto* atlas = new LabelAtlas();
    return *atlas;
}

int LabelAtlas::pageSideForView() {
    const float wanted =
        Director::getInstance()->getViewScale() * static_cast<float>(ATLAS_PAGE_SIZE);
    // The negated test also sends a NaN scale to the full page size, before the cast to int below.
    if (!(wanted < static_cast<float>(ATLAS_PAGE_SIZE))) {
        return ATLAS_PAGE_SIZE;
    }
    // At a view scale of 0.6, 614.4 is raised to 615, and (615 + 63) / 64 * 64 gives a side of
    // 640.
    const int stepped = (static_cast<int>(std::ceil(wanted)) + PAGE_SIDE_STEP - 1) /
                        PAGE_SIDE_STEP * PAGE_SIDE_STEP;
    return std::clamp(stepped, MIN_ATLAS_PAGE_SIZE, ATLAS_PAGE_SIZE);
}

bool LabelAtlas::makePage(Page& page) {
    const int side = pageSideForView();
    RefPtr<Texture> texture(Texture::createEmpty(side, side, PixelFormat::RGBA8888));
    if (!texture) {
        return false;
    }
    // Assigned only once the texture exists, so a failure leaves the old page intact. Generation 0
    // means no GPU storage has been made yet.
    page = Page{texture, side, {}, 0, 0, 0};
    return true;
}

// First fit over the shelves, then a new shelf below them. `w` and `h` include the border, and so
// does the corner returned in `x` and `y`. The shelf's live count is raised here, the page's by
// place().
bool LabelAtlas::placeOn(Page& page, int w, int h, int& x, int& y) {
    const int height = shelfHeightFor(h);
    if (w > page.side || h > page.side / MAX_IMAGE_HEIGHT_SHARE) {
        return false;
    }
    for (Shelf& shelf : page.shelves) {
        // A much taller shelf would waste most of its height on this image.
        if (shelf.height >= height && shelf.height <= height + height / 2 &&
            shelf.end + w <= page.side) {
            x = shelf.end;
            y = shelf.y;
            shelf.end += w;
            ++shelf.live;
            return true;
        }
    }
    if (page.usedHeight + height > page.side) {
        return false;
    }
    page.shelves.push_back(Shelf{page.usedHeight, height, w, 1});
    x = 0;
    y = page.usedHeight;
    page.usedHeight += height;
    return true;
}

LabelAtlas::Slot LabelAtlas::place(int width, int height) {
    Slot slot;
    const int w = width + 2 * BORDER, h = height + 2 * BORDER;
    const int side = pageSideForView();
    if (!enabled_ || width <= 0 || height <= 0 || w > side || h > side / MAX_IMAGE_HEIGHT_SHARE) {
        return slot;
    }
    dropEmptyPages();
    // The page kept for the next screen follows a window that changed size.
    if (!pages_.empty() && pages_[0].live == 0 && pages_[0].side != side && outsideFrame()) {
        makePage(pages_[0]);  // kept as it was when no new texture can be had
    }
    // Tries the pages in order and adds one when all refuse. The size check above used the side a
    // new page gets, so the image fits a fresh page and the loop ends there or at MAX_PAGES.
    for (std::size_t i = 0;; ++i) {
        if (i == pages_.size()) {
            Page page;
            if (pages_.size() >= static_cast<std::size_t>(MAX_PAGES) || !makePage(page)) {
                return slot;
            }
            pages_.push_back(std::move(page));
        }
        int x = 0, y = 0;
        if (placeOn(pages_[i], w, h, x, y)) {
            ++pages_[i].live;
            slot.page = static_cast<int>(i);
            slot.x = x + BORDER;
            slot.y = y + BORDER;
            slot.width = width;
            slot.height = height;
            return slot;
        }
    }
}

void LabelAtlas::release(Slot& slot) {
    if (!slot.valid() || slot.page >= pageCount()) {
        slot = Slot{};
        return;
    }
    // Queued entries hold pointers into the slot's owner, so they must go before the owner may
    // free those buffers.
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&slot](const Queued& q) {
                                    return q.slot.page == slot.page && q.slot.x == slot.x &&
                                           q.slot.y == slot.y;
                                }),
                 queue_.end());
    Page& page = pages_[static_cast<std::size_t>(slot.page)];
    const int left = slot.x - BORDER, top = slot.y - BORDER;
    for (Shelf& shelf : page.shelves) {
        if (shelf.y != top || left >= shelf.end) {
            continue;
        }
        --shelf.live;
        if (shelf.live == 0) {
            // Room comes back only at the shelf's end: with end at 72, releasing a 30 wide image
            // at x 41 gives 40 + 32 == 72, so end drops to 40. A gap in the middle waits until the
            // shelf is empty.
            shelf.end = 0;
        } else if (left + slot.width + 2 * BORDER == shelf.end) {
            shelf.end = left;  // the last image of the shelf: its room is free again
        }
        break;
    }
    if (--page.live == 0) {
        page.shelves.clear();
        page.usedHeight = 0;
    }
    slot = Slot{};
    dropEmptyPages();
}

void LabelAtlas::dropEmptyPages() {
    if (!outsideFrame()) {
        return;
    }
    // Empty pages at the end give their storage back; the first stays for the next screen.
    while (pages_.size() > 1 && pages_.back().live == 0) {
        pages_.pop_back();
    }
}

Texture* LabelAtlas::pageTexture(int page) const {
    if (page < 0 || page >= pageCount()) {
        return nullptr;
    }
    return pages_[static_cast<std::size_t>(page)].texture.get();
}

uint32_t LabelAtlas::preparePage(RenderBackend& backend, int page) {
    if (page < 0 || page >= pageCount()) {
        return 0;
    }
    Page& p = pages_[static_cast<std::size_t>(page)];
    if (!p.texture->isOnGpu()) {
        if (!backend.prepareTexture(*p.texture)) {
            return 0;
        }
        // New storage holds none of the earlier images. Counting up from 0 also keeps 0 free to
        // mean failure.
        ++p.generation;
    }
    return p.generation;
}

// Copies each row with its first and last texel doubled; a width of 3 gives rows of 5 texels, 4 +
// 12 + 4 bytes. Clamping `sy` repeats the top and bottom rows, corners included. Both sizes must
// be at least 1.
std::vector<uint8_t> LabelAtlas::withBorder(const uint8_t* rgba, int width, int height) {
    const int w = width + 2 * BORDER, h = height + 2 * BORDER;
    std::vector<uint8_t> out(static_cast<std::size_t>(w) * h * BYTES_PER_PIXEL);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    for (int y = 0; y < h; ++y) {
        const int sy = std::clamp(y - BORDER, 0, height - 1);
        const uint8_t* src = rgba + static_cast<std::size_t>(sy) * rowBytes;
        uint8_t* dst = out.data() + static_cast<std::size_t>(y) * w * BYTES_PER_PIXEL;
        std::memcpy(dst, src, BYTES_PER_PIXEL);
        std::memcpy(dst + BYTES_PER_PIXEL, src, rowBytes);
        std::memcpy(dst + BYTES_PER_PIXEL + rowBytes, src + rowBytes - BYTES_PER_PIXEL,
                    BYTES_PER_PIXEL);
    }
    return out;
}

bool LabelAtlas::upload(RenderBackend& backend, const Slot& slot,
                        const std::vector<uint8_t>& bordered) {
    const int w = slot.width + 2 * BORDER, h = slot.height + 2 * BORDER;
    // The size check keeps the back end from reading past the buffer, and also turns away pixels
    // already emptied by uploadQueued().
    if (!slot.valid() || bordered.size() != static_cast<std::size_t>(w) * h * BYTES_PER_PIXEL ||
        preparePage(backend, slot.page) == 0) {
        return false;
    }
    return backend.updateTextureRegion(*pageTexture(slot.page), slot.x - BORDER, slot.y - BORDER, w,
                                       h, bordered.data());
}

void LabelAtlas::queueUpload(const Slot& slot, std::vector<uint8_t>* bordered,
                             uint32_t* generation) {
    if (slot.valid() && bordered && generation) {
        queue_.push_back(Queued{slot, bordered, generation});
    }
}

void LabelAtlas::uploadQueued(RenderBackend& backend) {
    for (const Queued& q : queue_) {
        // A failed upload leaves the pixels: the label keeps drawing from its own texture.
        if (upload(backend, q.slot, *q.bordered)) {
            *q.generation = preparePage(backend, q.slot.page);
            // Swapping with a temporary frees the memory at once, where clear() would keep the
            // capacity.
            std::vector<uint8_t>().swap(*q.bordered);
        }
    }
    // Failed entries are dropped too, so another try needs a new queueUpload().
    queue_.clear();
}

int LabelAtlas::liveSlots() const {
    int live = 0;
    for (const Page& page : pages_) {
        live += page.live;
    }
    return live;
}

}  // namespace engine
