#pragma once
// A frame cut into nine parts by cap insets: corners keep their size, edges stretch along one
// axis and the centre along both, so a box can take any content size. Trimming of sheet
// frames is ignored (the stored rectangle is the picture); rotated frames are handled.
#include <string>

#include "engine/core/Node.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class NineSliceSprite : public Node {
public:
    /// `capInsets` is the centre part in frame pixels (origin top-left); a zero rectangle
    /// takes the middle third each way. Never null: an unknown frame draws nothing.
    static NineSliceSprite* createWithSpriteFrameName(const std::string& frameName,
                                                      const Rect& capInsets = Rect::ZERO);
    static NineSliceSprite* createWithSpriteFrame(SpriteFrame* frame,
                                                  const Rect& capInsets = Rect::ZERO);
    /// Null when the image cannot be loaded.
    static NineSliceSprite* create(const std::string& imageName,
                                   const Rect& capInsets = Rect::ZERO);

    bool init() override;
    void setSpriteFrame(SpriteFrame* frame, const Rect& capInsets);
    void setCapInsets(const Rect& capInsets);
    /// Size of the picture before stretching.
    const Size& getOriginalSize() const { return frameRect_.size; }
    void setBlendFunc(const BlendFunc& blend);
    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    NineSliceSprite() = default;

private:
    static NineSliceSprite* make(SpriteFrame* frame, const Rect& capInsets);
    void rebuild() const;
    /// Texture coordinates of point (x, y) of the upright frame (pixels, origin top-left).
    void textureCoords(float x, float y, float& u, float& v) const;

    RefPtr<SpriteFrame> frame_;
    Rect frameRect_;
    Rect capInsets_;
    bool rotated_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    mutable Vertex quads_[9][4];
    mutable bool dirty_ = true;
};

}  // namespace engine
