#pragma once
// Shared pages that small TrueType label images are packed into, so that the labels of a
// screen share a texture and join one batch even when sprites are drawn between them. Each
// image keeps a one-texel border copied from its own edge, so filtering samples exactly as it
// would from a texture of its own with clamped edges.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderBackend;

class LabelAtlas {
public:
    /// Where one image lives: `x`, `y` (texels, rows top first) of its top-left corner inside
    /// its border on page `page`.
    struct Slot {
        int page = -1;
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool valid() const { return page >= 0; }
    };
    /// Side of a page at one pixel per design unit; labels are drawn at the view's scale, and
    /// so are the pages made (not below MIN_ATLAS_PAGE_SIZE): the same texts fit at any window
    /// size.
    static constexpr int ATLAS_PAGE_SIZE = 1024;
    static constexpr int MIN_ATLAS_PAGE_SIZE = 256;
    /// Images taller than this share of a page's side (with border) keep a texture of their own.
    static constexpr int MAX_IMAGE_HEIGHT_SHARE = 4;
    static constexpr int MAX_IMAGE_HEIGHT = ATLAS_PAGE_SIZE / MAX_IMAGE_HEIGHT_SHARE;
    static constexpr int MAX_PAGES = 8;
    /// Side of the pages made at the present view scale.
    static int pageSideForView();

    /// The atlas every label uses.
    static LabelAtlas& shared();
    LabelAtlas() = default;
    LabelAtlas(const LabelAtlas&) = delete;
    LabelAtlas& operator=(const LabelAtlas&) = delete;

    /// Off: labels made from now on keep a texture of their own (for comparisons).
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    /// Room for a `width` x `height` image; invalid when it is too big, every page is full or
    /// the atlas is off.
    Slot place(int width, int height);
    /// Gives the room back (a shelf or page whose images are all gone is used again); the slot
    /// becomes invalid.
    void release(Slot& slot);
    /// The page texture of a valid slot, else null.
    Texture* pageTexture(int page) const;
    /// Makes sure the page has GPU storage; returns how many times that storage has been made
    /// (images uploaded under an older count are gone), 0 when it cannot be made.
    uint32_t preparePage(RenderBackend& backend, int page);
    /// Premultiplied pixels of a `width` x `height` image (rows top first) with the border
    /// the atlas keeps around it, ready for upload().
    static std::vector<uint8_t> withBorder(const uint8_t* rgba, int width, int height);
    /// Writes pixels from withBorder() into the slot on the page; false when the back end
    /// cannot.
    bool upload(RenderBackend& backend, const Slot& slot, const std::vector<uint8_t>& bordered);

    /// Uploads `*bordered` into the slot at the next uploadQueued(), then empties it and sets
    /// `*generation` to the page's; both must stay valid until then or until release(slot).
    void queueUpload(const Slot& slot, std::vector<uint8_t>* bordered, uint32_t* generation);
    /// Does the queued uploads; the renderer calls it before a frame draws anything, when no
    /// draw with a page can still be waiting on the GPU.
    void uploadQueued(RenderBackend& backend);
    std::size_t queuedUploads() const { return queue_.size(); }

    int pageCount() const { return static_cast<int>(pages_.size()); }
    /// Images placed and not released.
    int liveSlots() const;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int end = 0;  // first free column
        int live = 0;
    };
    struct Page {
        RefPtr<Texture> texture;
        int side = ATLAS_PAGE_SIZE;
        std::vector<Shelf> shelves;
        int usedHeight = 0;
        int live = 0;
        uint32_t generation = 0;
    };
    bool placeOn(Page& page, int w, int h, int& x, int& y);
    void dropEmptyPages();
    /// A page of the present view's side; false when no texture can be made.
    bool makePage(Page& page);

    struct Queued {
        Slot slot;
        std::vector<uint8_t>* bordered;
        uint32_t* generation;
    };
    std::vector<Page> pages_;
    std::vector<Queued> queue_;
    bool enabled_ = true;
};

}  // namespace engine
