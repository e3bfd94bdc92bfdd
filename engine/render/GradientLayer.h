#pragma once
// A rectangle shading from a start colour to an end colour along a direction vector. The
// vector points from the start towards the end colour (default (0,-1): start at the top).
#include "engine/render/ColorLayer.h"

namespace engine {

class GradientLayer : public ColorLayer {
public:
    static GradientLayer* create(const Color4B& start, const Color4B& end);
    static GradientLayer* create(const Color4B& start, const Color4B& end, const Vec2& vector);
    bool initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector);

    void setStartColor(const Color3B& color);
    void setEndColor(const Color3B& color);
    void setStartOpacity(uint8_t opacity);
    void setEndOpacity(uint8_t opacity);
    const Color3B& getStartColor() const { return startColor_; }
    const Color3B& getEndColor() const { return endColor_; }
    uint8_t getStartOpacity() const { return startOpacity_; }
    uint8_t getEndOpacity() const { return endOpacity_; }
    void setVector(const Vec2& vector);
    const Vec2& getVector() const { return vector_; }
    /// When on (the default), a diagonal vector still reaches both colours at the corners.
    void setCompressedInterpolation(bool on);
    bool isCompressedInterpolation() const { return compressed_; }

protected:
    GradientLayer() = default;
    void cornerColors(Color4B out[4]) const override;

private:
    Color3B startColor_;
    Color3B endColor_;
    uint8_t startOpacity_ = 255;
    uint8_t endOpacity_ = 255;
    Vec2 vector_{0, -1};
    bool compressed_ = true;
};

}  // namespace engine
