#pragma once
// Small value types shared by everything that draws: a vertex, blend functions, texture options.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

/// One vertex of a batch: world position (design units), premultiplied colour, texture coords.
struct Vertex {
    float x = 0, y = 0;
    Color4B color;
    float u = 0, v = 0;
};

enum class BlendFactor : uint8_t {
    ZERO,
    ONE,
    SRC_COLOR,
    ONE_MINUS_SRC_COLOR,
    SRC_ALPHA,
    ONE_MINUS_SRC_ALPHA,
    DST_ALPHA,
    ONE_MINUS_DST_ALPHA,
    DST_COLOR,
    ONE_MINUS_DST_COLOR,
};

/// Source and destination factors of the blend equation (add).
struct BlendFunc {
    BlendFactor src = BlendFactor::ONE;
    BlendFactor dst = BlendFactor::ONE_MINUS_SRC_ALPHA;
    constexpr bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    constexpr bool operator!=(const BlendFunc& o) const { return !(*this == o); }

    /// The default: all our textures and vertex colours carry premultiplied alpha.
    static const BlendFunc ALPHA_PREMULTIPLIED;
    /// For colours that are not premultiplied.
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;
    static const BlendFunc ADDITIVE;
    /// Overwrites the destination.
    static const BlendFunc DISABLE;
};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{BlendFactor::ONE,
                                                          BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{BlendFactor::SRC_ALPHA,
                                                              BlendFactor::ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{BlendFactor::SRC_ALPHA, BlendFactor::ONE};
inline constexpr BlendFunc BlendFunc::DISABLE{BlendFactor::ONE, BlendFactor::ZERO};

/// Pixel formats of textures and render targets.
enum class PixelFormat : uint8_t {
    RGBA8888,  ///< 32 bits, 8 per channel
    RGBA5551,  ///< 16 bits: 5 per colour channel, 1 bit of alpha
};

enum class TextureFilter : uint8_t { LINEAR, NEAREST };
enum class TextureWrap : uint8_t { CLAMP, REPEAT };

/// Premultiplies a colour with opacity (0..255) for a vertex.
inline Color4B premultiplied(const Color3B& c, uint8_t opacity) {
    auto mul = [opacity](uint8_t v) { return static_cast<uint8_t>((v * opacity + 127) / 255); };
    return {mul(c.r), mul(c.g), mul(c.b), opacity};
}
inline Color4B premultiplied(const Color4B& c) {
    return premultiplied(Color3B(c.r, c.g, c.b), c.a);
}

}  // namespace engine
