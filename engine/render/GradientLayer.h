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
