#pragma once
// A textured rectangle: a sheet frame or a whole image, with texture rectangle, flips, tint
// (the node colour), opacity and blend function. A sprite whose frame is unknown has no
// texture and draws nothing (the name is logged once), so a missing piece of art never crashes.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite : public Node {
public:
    /// An empty sprite (no texture) that draws nothing until given one.
    static Sprite* create();
    /// The whole of an asset image; null when the image cannot be loaded.
    static Sprite* create(const std::string& imageName);
    /// Part of an asset image (rectangle in pixels, origin top-left); null when it cannot be
    /// loaded.
    static Sprite* create(const std::string& imageName, const Rect& rect);
    /// A frame of a loaded sheet; never null: an unknown name gives an empty sprite.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    /// The whole texture (or `rect` of it); null when texture is null.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect, bool rotated = false);

    bool init() override;
    bool initWithTexture(Texture* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    Texture* getTexture() const { return texture_.get(); }
    /// Keeps the current texture rectangle when `texture` has the same size, else takes all of it.
    void setTexture(Texture* texture);
    /// Shows `rect` of the texture (pixels, origin top-left); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    void setSpriteFrame(SpriteFrame* frame);
    /// An unknown name leaves the sprite unchanged (logged once).
    void setSpriteFrame(const std::string& frameName);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    /// Declares the part of its texture (pixels, origin at the texture's first row) that is
    /// fully opaque, for a texture that is no sheet frame (a frame says it itself); forgotten
    /// when the texture or frame changes. An empty rectangle declares none.
    void setOpaqueRect(const Rect& texels);

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    void setBlendFunc(const BlendFunc& blend);

    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

    /// The four vertices in node space (bottom-left, bottom-right, top-left, top-right).
    const Vertex* getLocalQuad() const;

protected:
    Sprite() = default;
    void updateQuad() const;
    /// Quad of the current texture and colour mapped by `transform` (world space).
    void worldQuad(const AffineTransform& transform, Vertex out[4]) const;
    /// Most quads a sprite is drawn as, around the clear parts of its frame.
    static constexpr std::size_t MAX_PIECES = 12;
    /// Writes the pieces of `quad` around where its texture's `clearTexels` show, where worth it
    /// (the quad itself when none), and returns their count, at most MAX_PIECES.
    std::size_t aroundClear(const std::vector<Rect>& clearTexels, const Vertex quad[4],
                            Vertex pieces[][4]) const;
    /// Limits the upright quad `quad` to where its texture's `visibleTexels` show.
    void trimToVisible(const Rect& visibleTexels, Vertex quad[4]) const;

    RefPtr<Texture> texture_;
    RefPtr<SpriteFrame> frame_;
    Rect rect_;
    Vec2 unflippedOffset_;
    bool rectRotated_ = false;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    Rect opaqueTexels_;  ///< where sampling sees only opaque pixels, when hasOpaqueTexels_
    bool hasOpaqueTexels_ = false;
    mutable Vertex quad_[4];
    mutable bool quadDirty_ = true;
};

}  // namespace engine
