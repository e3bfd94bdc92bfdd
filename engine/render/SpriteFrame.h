#pragma once
// One picture inside a texture: where it lies (pixels, origin top-left), whether it is stored
// turned 90 degrees clockwise, and how it sits inside its untrimmed size.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    /// `rect` is the upright size of the trimmed picture at its place in the texture (when
    /// `rotated`, its texels occupy rect.size turned: height by width). `offset` moves the
    /// trimmed picture's centre from the centre of `originalSize` (design units, y up).
    static SpriteFrame* create(Texture* texture, const Rect& rect, bool rotated, const Vec2& offset,
                               const Size& originalSize);
    /// The whole of `rect` untrimmed.
    static SpriteFrame* create(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }
    bool isRotated() const { return rotated_; }
    const Vec2& getOffset() const { return offset_; }
    const Size& getOriginalSize() const { return originalSize_; }
    /// Declares the part of the picture (its pixels, origin top-left, not turned) that is fully
    /// opaque; sheets repeat a frame's edge pixels around it.
    void setOpaqueRect(const Rect& framePixels);
    /// Texture pixels (origin top-left) where linear sampling sees only opaque pixels; null
    /// when none are known.
    const Rect* getOpaqueTexels() const { return hasOpaque_ ? &opaqueTexels_ : nullptr; }
    /// Declares another fully transparent part of the picture (its pixels, origin top-left, not
    /// turned).
    void addClearRect(const Rect& framePixels);
    /// Texture pixels where linear sampling sees only fully transparent pixels, by part.
    const std::vector<Rect>& getClearTexels() const { return clearTexels_; }
    /// Declares the part of the picture (its pixels, origin top-left, not turned) outside which
    /// linear sampling sees only fully transparent pixels.
    void setVisibleRect(const Rect& framePixels);
    /// That part in texture pixels; null when not known.
    const Rect* getVisibleTexels() const { return hasVisible_ ? &visibleTexels_ : nullptr; }

private:
    SpriteFrame() = default;
    RefPtr<Texture> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
    Rect opaqueTexels_;
    bool hasOpaque_ = false;
    Rect visibleTexels_;
    bool hasVisible_ = false;
    std::vector<Rect> clearTexels_;
    /// `framePixels` as texture pixels where sampling sees only them; false when none are.
    bool sampledAlike(const Rect& framePixels, Rect& texels) const;
};

}  // namespace engine
