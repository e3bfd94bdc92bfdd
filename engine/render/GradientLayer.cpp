/*
 * Computes the four corner colours of a rectangle so that blending between them gives a gradient
 * along a direction. The base layer keeps the size and blend mode, and this class supplies the
 * colours through the virtual cornerColors. The base is set up in opaque white, which leaves the
 * node's own colour and opacity free to act as a tint and a fade over the stored start and end
 * colours.
 */
#include "engine/render/GradientLayer.h"

#include <cmath>

#include "engine/core/Director.h"

namespace engine {
namespace {
constexpr float SQRT2 = 1.41421356f;
constexpr float BYTE_MAX = 255.0f;

uint8_t toByte(float v) {
    return static_cast<uint8_t>(std::lround(clampf(v, 0.0f, 1.0f) * BYTE_MAX));
}
}  // namespace

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end) {
    return create(start, end, Vec2(0, -1));
}

GradientLayer* GradientLayer::create(const Color4B& start, const Color4B& end, const Vec2& vector) {
    auto* layer = new GradientLayer();
    if (!layer->initWithColors(start, end, vector)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GradientLayer::initWithColors(const Color4B& start, const Color4B& end, const Vec2& vector) {
    const Size& size = Director::getInstance()->getWinSize();
    if (!initWithColor(Color4B(255, 255, 255, 255), size.width, size.height)) {
        return false;
    }
    startColor_ = Color3B(start.r, start.g, start.b);
    endColor_ = Color3B(end.r, end.g, end.b);
    startOpacity_ = start.a;
    endOpacity_ = end.a;
    vector_ = vector;
    return true;
}

// Each corner's share of the start colour is its position along the unit vector, mapped
// from [-sqrt2, sqrt2] (corners of a unit square around the centre) to [0, 1].
void GradientLayer::cornerColors(Color4B out[4]) const {
    const float length = vector_.length();
    // A zero vector has no direction and could not be normalized; the layer then shows the plain
    // node colour.
    if (length <= 0) {
        ColorLayer::cornerColors(out);
        return;
    }
    Vec2 u = vector_ / length;
    if (compressed_) {
        // Stretches the vector so that the extreme corners reach shares of exactly 0 and 1. For
        // (0, -1) the top corners get 1 and the bottom ones 0; without it they would get about
        // 0.85 and 0.15. A diagonal vector already fits and keeps its length.
        u = u * (SQRT2 / (std::fabs(u.x) + std::fabs(u.y)));
    }
    const float node = displayedOpacity_ / BYTE_MAX;
    const Color4F s(startColor_.r / BYTE_MAX, startColor_.g / BYTE_MAX, startColor_.b / BYTE_MAX,
                    startOpacity_ / BYTE_MAX * node);
    const Color4F e(endColor_.r / BYTE_MAX, endColor_.g / BYTE_MAX, endColor_.b / BYTE_MAX,
                    endOpacity_ / BYTE_MAX * node);
    const Color4F tint(displayedColor_.r / BYTE_MAX, displayedColor_.g / BYTE_MAX,
                       displayedColor_.b / BYTE_MAX, 1);
    // Corner directions from the centre: bottom-left, bottom-right, top-left, top-right.
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int i = 0; i < 4; ++i) {
        const float startShare =
            (SQRT2 - (u.x * corners[i].x + u.y * corners[i].y)) / (2.0f * SQRT2);
        // Colours are mixed straight and multiplied by alpha last, as the premultiplied blend mode
        // needs. The clamp in toByte absorbs small rounding errors in the share.
        const float a = e.a + (s.a - e.a) * startShare;
        const float r = (e.r + (s.r - e.r) * startShare) * tint.r;
        const float g = (e.g + (s.g - e.g) * startShare) * tint.g;
        const float b = (e.b + (s.b - e.b) * startShare) * tint.b;
        out[i] = Color4B(toByte(r * a), toByte(g * a), toByte(b * a), toByte(a));
    }
}

}  // namespace engine
