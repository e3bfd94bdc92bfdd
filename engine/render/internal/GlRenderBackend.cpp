/*
 * Carries out draws, clears, masks and render targets as OpenGL ES 2 calls, which all need the GL
 * context to be current. A draw binds its texture (uploading it if needed), selects a program,
 * sets the blending, then streams vertices and indices into two buffers that stay bound from init
 * on. The bound texture, program, blend state and projection are mirrored in members so that
 * repeated GL calls can be skipped. Code that changes one of these states in GL must therefore
 * update its member too, or a later draw will skip a call it needs.
 */
#include "engine/render/internal/GlRenderBackend.h"

#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/internal/GlCheck.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {
// Both programs get the same attribute slots, so the vertex layout that init sets once serves
// either of them.
constexpr GLuint POSITION_ATTRIBUTE = 0;
constexpr GLuint COLOR_ATTRIBUTE = 1;
constexpr GLuint TEX_COORD_ATTRIBUTE = 2;
constexpr int BYTES_PER_PIXEL = 4;
constexpr int MAX_STENCIL_LEVELS = 8;

constexpr const char* VERTEX_SHADER = R"(
attribute vec2 a_position;
attribute vec4 a_color;
attribute vec2 a_texCoord;
uniform mat4 u_projection;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
}
)";

constexpr const char* PLAIN_FRAGMENT_SHADER = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_color * texture2D(u_texture, v_texCoord);
}
)";

// Stencil masks made from sprites keep only their opaque enough parts.
constexpr const char* ALPHA_TEST_FRAGMENT_SHADER = R"(
precision mediump float;
varying lowp vec4 v_color;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float u_alphaThreshold;
void main() {
    vec4 colour = v_color * texture2D(u_texture, v_texCoord);
    if (colour.a <= u_alphaThreshold) discard;
    gl_FragColor = colour;
}
)";

GLenum glFactor(BlendFactor f) {
    switch (f) {
        case BlendFactor::ZERO:
            return GL_ZERO;
        case BlendFactor::ONE:
            return GL_ONE;
        case BlendFactor::SRC_COLOR:
            return GL_SRC_COLOR;
        case BlendFactor::ONE_MINUS_SRC_COLOR:
            return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::SRC_ALPHA:
            return GL_SRC_ALPHA;
        case BlendFactor::ONE_MINUS_SRC_ALPHA:
            return GL_ONE_MINUS_SRC_ALPHA;
        case BlendFactor::DST_ALPHA:
            return GL_DST_ALPHA;
        case BlendFactor::ONE_MINUS_DST_ALPHA:
            return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::DST_COLOR:
            return GL_DST_COLOR;
        case BlendFactor::ONE_MINUS_DST_COLOR:
            return GL_ONE_MINUS_DST_COLOR;
    }
    // Reached only by a value outside the enumerators handled above.
    return GL_ONE;
}

GLuint compileShader(GLenum type, const char* source) {
    GLuint shader = GL_CHECK_VALUE(glCreateShader(type));
    GL_CHECK(glShaderSource(shader, 1, &source, nullptr));
    GL_CHECK(glCompileShader(shader));
    GLint ok = 0;
    GL_CHECK(glGetShaderiv(shader, GL_COMPILE_STATUS, &ok));
    // 0 is never a valid shader name, so it serves as the failure result that buildProgram tests.
    if (!ok) {
        char info[512] = {};
        GL_CHECK(glGetShaderInfoLog(shader, sizeof info, nullptr, info));
        log(std::string("GlRenderBackend: shader does not compile: ") + info);
        GL_CHECK(glDeleteShader(shader));
        return 0;
    }
    return shader;
}

// 16-bit storage for RGBA5551 textures: 5 bits per colour, alpha on when at least half.
std::vector<uint16_t> toRgba5551(const std::vector<uint8_t>& rgba) {
    std::vector<uint16_t> out(rgba.size() / BYTES_PER_PIXEL);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const uint8_t* p = &rgba[i * BYTES_PER_PIXEL];
        // Red takes bits 15 to 11, green 10 to 6, blue 5 to 1 and alpha bit 0. Pixel (255, 128,
        // 64, 200) becomes 31, 16, 8 and 1, packed as 0xFC11.
        out[i] = static_cast<uint16_t>(((p[0] >> 3) << 11) | ((p[1] >> 3) << 6) |
                                       ((p[2] >> 3) << 1) | (p[3] >= 128 ? 1 : 0));
    }
    return out;
}

GLenum glType(PixelFormat format) {
    return format == PixelFormat::RGBA5551 ? GL_UNSIGNED_SHORT_5_5_5_1 : GL_UNSIGNED_BYTE;
}

// Each mask level owns one bit of the stencil buffer, so nested masks do not overwrite each other:
// level 0 is 1, level 3 is 8.
uint32_t stencilBit(int level) { return 1u << level; }

// WebGL 1 has a packed depth-stencil buffer of its own: another format, attached at one point
// of its own (attaching one buffer at the depth and the stencil points is refused there).
constexpr GLenum WEB_GL_DEPTH_STENCIL = GL_DEPTH_STENCIL_OES;
constexpr GLenum WEB_GL_DEPTH_STENCIL_ATTACHMENT = 0x821A;

// Renderbuffer formats for a target's stencil, best first: some drivers refuse a stencil buffer
// without depth, and they get the packed one.
std::vector<GLenum> stencilFormatsToTry(DepthStencil kind, bool webGl) {
    const GLenum packed = webGl ? WEB_GL_DEPTH_STENCIL : GL_DEPTH24_STENCIL8_OES;
    switch (kind) {
        case DepthStencil::STENCIL:
            return {GL_STENCIL_INDEX8, packed};
        case DepthStencil::DEPTH24_STENCIL8:
            return {packed};
        case DepthStencil::NONE:
            break;
    }
    // With no stencil wanted the list is empty, and createRenderTarget then judges the framebuffer
    // by its colour attachment alone.
    return {};
}
}  // namespace

std::unique_ptr<GlRenderBackend> GlRenderBackend::create() {
    std::unique_ptr<GlRenderBackend> backend(new GlRenderBackend());
    if (!backend->init()) {
        return nullptr;
    }
    return backend;
}

bool GlRenderBackend::buildProgram(Program& program, const char* fragmentSource) {
    GLuint vs = compileShader(GL_VERTEX_SHADER, VERTEX_SHADER);
    GLuint fs = compileShader(GL_FRAGMENT_SHADER, fragmentSource);
    if (!vs || !fs) {
        return false;
    }
    GLuint id = GL_CHECK_VALUE(glCreateProgram());
    GL_CHECK(glAttachShader(id, vs));
    GL_CHECK(glAttachShader(id, fs));
    // Attribute locations take effect only at link time, so they are bound before glLinkProgram.
    GL_CHECK(glBindAttribLocation(id, POSITION_ATTRIBUTE, "a_position"));
    GL_CHECK(glBindAttribLocation(id, COLOR_ATTRIBUTE, "a_color"));
    GL_CHECK(glBindAttribLocation(id, TEX_COORD_ATTRIBUTE, "a_texCoord"));
    GL_CHECK(glLinkProgram(id));
    // Deleting an attached shader only marks it; GL frees it once the program that uses it is
    // gone.
    GL_CHECK(glDeleteShader(vs));
    GL_CHECK(glDeleteShader(fs));
    GLint ok = 0;
    GL_CHECK(glGetProgramiv(id, GL_LINK_STATUS, &ok));
    if (!ok) {
        log("GlRenderBackend: shader program does not link");
        GL_CHECK(glDeleteProgram(id));
        return false;
    }
    program.id = id;
    program.projection = GL_CHECK_VALUE(glGetUniformLocation(id, "u_projection"));
    program.sampler = GL_CHECK_VALUE(glGetUniformLocation(id, "u_texture"));
    // This is -1 for a program without the uniform, as with the plain shader. useProgram checks
    // for that before setting a threshold.
    program.alphaThreshold = GL_CHECK_VALUE(glGetUniformLocation(id, "u_alphaThreshold"));
    // glUniform1i writes to the program in use, so this one is made current first. Sampler value 0
    // means texture unit 0, the unit GL starts with, and nothing here selects another.
    GL_CHECK(glUseProgram(id));
    GL_CHECK(glUniform1i(program.sampler, 0));
    return true;
}

bool GlRenderBackend::init() {
    if (!buildProgram(plain_, PLAIN_FRAGMENT_SHADER) ||
        !buildProgram(alphaTested_, ALPHA_TEST_FRAGMENT_SHADER)) {
        return false;
    }
    GLint framebuffer = 0;
    // The screen's framebuffer is not 0 on every platform (iOS apps create their own), so the one
    // bound at start-up is asked for. It must therefore be bound before init runs.
    GL_CHECK(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer));
    defaultFramebuffer_ = static_cast<uint32_t>(framebuffer);
    GLint bits = 0;
    GL_CHECK(glGetIntegerv(GL_STENCIL_BITS, &bits));
    // Caps the usable mask levels at 8, in line with the 8-bit stencil values used when clearing;
    // a screen without stencil bits gives 0.
    stencilBits_ = bits < MAX_STENCIL_LEVELS ? bits : MAX_STENCIL_LEVELS;
    const GLubyte* version = GL_CHECK_VALUE(glGetString(GL_VERSION));
    // Decides which packed depth-stencil format createRenderTarget tries. A missing version string
    // counts as not WebGL.
    webGl_ = version && std::strstr(reinterpret_cast<const char*>(version), "WebGL") != nullptr;

    GL_CHECK(glGenBuffers(1, &vertexBuffer_));
    GL_CHECK(glGenBuffers(1, &indexBuffer_));
    // Draws without a texture sample this single white pixel. Multiplying by 1 leaves the vertex
    // colour as it is, so the same shaders work with and without a texture.
    const uint8_t white[BYTES_PER_PIXEL] = {255, 255, 255, 255};
    GL_CHECK(glGenTextures(1, &whiteTexture_));
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, whiteTexture_));
    // The default minification filter expects mipmaps. Without this line the one-level texture
    // would be incomplete and sample as black.
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST));
    GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white));
    boundTexture_ = whiteTexture_;

    GL_CHECK(glDisable(GL_DEPTH_TEST));
    GL_CHECK(glDisable(GL_CULL_FACE));
    GL_CHECK(glEnable(GL_BLEND));
    // Pixel rows are uploaded without padding. A 5551 texture 3 pixels wide has 6-byte rows, which
    // the default alignment of 4 would read as 8.
    GL_CHECK(glPixelStorei(GL_UNPACK_ALIGNMENT, 1));
    // Both buffers stay bound from here on: the attribute pointers below refer to the bound vertex
    // buffer, and draw fills and reads the two without binding them again.
    GL_CHECK(glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_));
    GL_CHECK(glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_));
    GL_CHECK(glEnableVertexAttribArray(POSITION_ATTRIBUTE));
    GL_CHECK(glEnableVertexAttribArray(COLOR_ATTRIBUTE));
    GL_CHECK(glEnableVertexAttribArray(TEX_COORD_ATTRIBUTE));
    // GL takes offsets into the bound buffer as pointers.
    // NOLINTBEGIN(performance-no-int-to-ptr)
    GL_CHECK(glVertexAttribPointer(POSITION_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                   reinterpret_cast<const void*>(offsetof(Vertex, x))));
    // GL_TRUE maps the colour bytes 0 to 255 onto 0.0 to 1.0, the range the shaders multiply with.
    GL_CHECK(glVertexAttribPointer(COLOR_ATTRIBUTE, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                                   reinterpret_cast<const void*>(offsetof(Vertex, color))));
    GL_CHECK(glVertexAttribPointer(TEX_COORD_ATTRIBUTE, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                                   reinterpret_cast<const void*>(offsetof(Vertex, u))));
    // NOLINTEND(performance-no-int-to-ptr)
    return true;
}

GlRenderBackend::~GlRenderBackend() {
    Texture::forgetAllGpuStorage();
    GL_CHECK(glDeleteBuffers(1, &vertexBuffer_));
    GL_CHECK(glDeleteBuffers(1, &indexBuffer_));
    GL_CHECK(glDeleteTextures(1, &whiteTexture_));
    // init can stop before a program is linked, and buildProgram stores an id only after a
    // successful link.
    if (plain_.id) {
        GL_CHECK(glDeleteProgram(plain_.id));
    }
    if (alphaTested_.id) {
        GL_CHECK(glDeleteProgram(alphaTested_.id));
    }
}

void GlRenderBackend::bindFramebuffer(uint32_t framebuffer, int width, int height) {
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, framebuffer));
    // The viewport is not part of a framebuffer. Without this call, drawing would keep the size of
    // the previous target.
    GL_CHECK(glViewport(0, 0, width, height));
}

void GlRenderBackend::setProjection(const float matrix[16]) {
    // Only copied here; useProgram sends it with the next draw. The size comes from the member
    // because the array parameter is really a pointer.
    std::memcpy(projection_, matrix, sizeof projection_);
    projectionDirty_ = true;
}

namespace {
// With full alpha these blends leave the source colour: the same pixels come out without
// reading the target, which a software rasterizer pays for per pixel.
bool drawsOpaquely(const DrawState& state, const Vertex* vertices, std::size_t vertexCount) {
    const bool overwrites = state.blend == BlendFunc::ALPHA_PREMULTIPLIED ||
                            state.blend == BlendFunc::ALPHA_NON_PREMULTIPLIED ||
                            state.blend == BlendFunc::DISABLE;
    // A draw without a texture uses the white pixel, which is opaque, so only a texture that is
    // present can rule out the shortcut.
    if (!overwrites || (state.texture && !state.texture->isOpaque())) {
        return false;
    }
    for (std::size_t i = 0; i < vertexCount; ++i) {
        // One translucent vertex is enough to need blending, since its alpha is interpolated
        // across the triangle. A false result costs only speed, as the draw then goes through its
        // normal blend factors.
        if (vertices[i].color.a != 255) {
            return false;
        }
    }
    return true;
}
}  // namespace

void GlRenderBackend::applyBlending(bool enabled) {
    // blendingOn_ has to match GL's own switch, which init turns on. The blend factors are tracked
    // separately in applyBlend and survive switching blending off and on.
    if (enabled == blendingOn_) {
        return;
    }
    if (enabled) {
        GL_CHECK(glEnable(GL_BLEND));
    } else {
        GL_CHECK(glDisable(GL_BLEND));
    }
    blendingOn_ = enabled;
}

void GlRenderBackend::applyBlend(const BlendFunc& blend) {
    // blendKnown_ makes the first call reach GL even if the requested blend equals the initial
    // value of blend_, which GL has not been told about.
    if (blendKnown_ && blend == blend_) {
        return;
    }
    GL_CHECK(glBlendFunc(glFactor(blend.src), glFactor(blend.dst)));
    blend_ = blend;
    blendKnown_ = true;
}

void GlRenderBackend::useProgram(const DrawState& state) {
    // A threshold of 1 or more means no alpha test. Only lower values pay for the shader that
    // discards fragments.
    const Program& program = state.alphaThreshold < 1.0f ? alphaTested_ : plain_;
    if (currentProgram_ != program.id) {
        GL_CHECK(glUseProgram(program.id));
        currentProgram_ = program.id;
        // Uniforms belong to a program, so the one just selected may still hold an older matrix.
        // Marking it dirty sends the current matrix even if setProjection was not called in
        // between.
        projectionDirty_ = true;
    }
    if (projectionDirty_) {
        // Both programs need the matrix; set it on the other one lazily when it is next used.
        GL_CHECK(glUniformMatrix4fv(program.projection, 1, GL_FALSE, projection_));
        projectionDirty_ = false;
    }
    if (program.alphaThreshold >= 0) {
        // Sent on each alpha-tested draw, because the threshold may differ between two draws that
        // use the same program.
        GL_CHECK(glUniform1f(program.alphaThreshold, state.alphaThreshold));
    }
}

void GlRenderBackend::applyTextureParameters(Texture& texture) {
    const GLint filter = texture.getFilter() == TextureFilter::LINEAR ? GL_LINEAR : GL_NEAREST;
    auto wrap = [](TextureWrap w) {
        return w == TextureWrap::REPEAT ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    };
    // glTexParameteri acts on the texture bound at the moment, not on the argument, so the caller
    // must have bound this texture first.
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap(texture.getWrapS())));
    GL_CHECK(glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap(texture.getWrapT())));
    texture.clearParametersDirty();
}

bool GlRenderBackend::prepareTexture(Texture& texture) {
    // A texture that already has current storage returns here without being bound; callers that
    // need it bound compare its name with boundTexture_ themselves. Only the upload path below
    // leaves the texture bound.
    if (texture.isOnGpu()) {
        if (!texture.isStoredSizeStale()) {
            return true;
        }
        // The window changed size: the file is read again at the detail it now shows.
        texture.forgetGpuStorage();
    }
    GLuint name = 0;
    GL_CHECK(glGenTextures(1, &name));
    if (name == 0) {
        return false;
    }
    GL_CHECK(glBindTexture(GL_TEXTURE_2D, name));
    boundTexture_ = name;
    const auto& pixels = texture.pendingPixels();
    const GLenum type = glType(texture.getPixelFormat());
    const int w = texture.getStoredWide(), h = texture.getStoredHigh();
    if (pixels.empty() && !texture.getPath().empty()) {
        // An image whose file no longer decodes shows as nothing rather than as stale memory.
        const std::vector<uint8_t> clear(static_cast<std::size_t>(w) * h * BYTES_PER_PIXEL, 0);
        // Uses GL_UNSIGNED_BYTE instead of type because this buffer has four bytes per pixel even
        // when the texture's format is RGBA5551.
        GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                              clear.data()));
    } else if (pixels.empty()) {
        // With neither pixels nor a file, a null pointer reserves storage whose contents are
        // undefined until something is drawn or copied into it.
        GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, type, nullptr));
    } else if (texture.getPixelFormat() == PixelFormat::RGBA5551) {
        std::vector<uint16_t> packed = toRgba5551(pixels);
        GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, type, packed.data()));
    } else {
        GL_CHECK(glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, type, pixels.data()));
    }
    texture.setGpuName(name);
    // glTexImage2D has taken its own copy by the time it returns, so the pixels in main memory are
    // no longer needed for this upload.
    texture.dropPendingPixels();
    applyTextureParameters(texture);
    return true;
}

bool GlRenderBackend::updateTextureRegion(Texture& texture, int x, int y, int width, int height,
                                          const uint8_t* pixels) {
    // The far edges may touch the texture's border: in a texture 64 wide, x 60 with width 4 passes
    // and x 61 fails. prepareTexture comes last, so a refused region causes no upload.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > texture.getPixelsWide() ||
        y + height > texture.getPixelsHigh() || texture.getPixelFormat() != PixelFormat::RGBA8888 ||
        !prepareTexture(texture)) {
        return false;
    }
    if (boundTexture_ != texture.gpuName()) {
        GL_CHECK(glBindTexture(GL_TEXTURE_2D, texture.gpuName()));
        boundTexture_ = texture.gpuName();
    }
    // The source must hold width * height * 4 bytes with no gap between rows. Only the given
    // rectangle changes; the rest of the texture keeps its contents.
    GL_CHECK(
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels));
    return true;
}

void GlRenderBackend::bindTexture(Texture* texture) {
    GLuint name = whiteTexture_;
    if (texture) {
        if (!prepareTexture(*texture)) {
            return;
        }
        name = texture->gpuName();
    }
    if (name != boundTexture_) {
        GL_CHECK(glBindTexture(GL_TEXTURE_2D, name));
        boundTexture_ = name;
    }
    // Done after binding, since the parameters go to the bound texture. A filter or wrap change
    // made after the upload reaches GL here, at the next use of the texture.
    if (texture && texture->parametersDirty()) {
        applyTextureParameters(*texture);
    }
}

void GlRenderBackend::draw(const DrawState& state, const Vertex* vertices, std::size_t vertexCount,
                           const uint16_t* indices, std::size_t indexCount) {
    // Returns before touching any state, so an empty draw does not even upload its texture.
    if (vertexCount == 0 || indexCount == 0) {
        return;
    }
    bindTexture(state.texture);
    useProgram(state);
    applyBlending(!drawsOpaquely(state, vertices, vertexCount));
    applyBlend(state.blend);
    // Each draw replaces the whole contents of both buffers, which lets the driver hand out new
    // storage instead of waiting for an earlier draw that still reads the old one.
    GL_CHECK(glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount * sizeof(Vertex)),
                          vertices, GL_STREAM_DRAW));
    GL_CHECK(glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                          static_cast<GLsizeiptr>(indexCount * sizeof(uint16_t)), indices,
                          GL_STREAM_DRAW));
    // The null pointer is offset 0 into the bound index buffer. Indices are 16-bit, so a single
    // draw can address at most 65536 vertices.
    GL_CHECK(
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_SHORT, nullptr));
}

void GlRenderBackend::clear(const Color4F& color, bool depthAndStencil) {
    GL_CHECK(glClearColor(color.r, color.g, color.b, color.a));
    GLbitfield mask = GL_COLOR_BUFFER_BIT;
    if (depthAndStencil) {
        mask |= GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
        // glClear obeys the stencil write mask, and useStencilForContent leaves that mask at 0.
        // Without this line the stencil would keep its old bits. An enabled scissor box limits the
        // clear as well.
        GL_CHECK(glStencilMask(0xff));
        GL_CHECK(glClearStencil(0));
    }
    GL_CHECK(glClear(mask));
}

void GlRenderBackend::beginStencilMask(int level, bool inverted) {
    const GLuint bit = stencilBit(level);
    GL_CHECK(glEnable(GL_STENCIL_TEST));
    // Restricts both the clear and the mask drawing to this level's bit, so the masks of other
    // levels survive. At level 2 only bit value 4 can change.
    GL_CHECK(glStencilMask(bit));
    // Inverted masks start all set and the stencil drawing punches holes.
    GL_CHECK(glClearStencil(inverted ? 0xff : 0));
    GL_CHECK(glClear(GL_STENCIL_BUFFER_BIT));
    // GL_NEVER fails every fragment, and the first operation below, GL_REPLACE, then writes the
    // reference value. A normal mask at level 2 is cleared to 0 and drawn as 4; an inverted one
    // starts at 4 and is drawn as 0.
    GL_CHECK(glStencilFunc(GL_NEVER, inverted ? 0 : bit, bit));
    GL_CHECK(glStencilOp(GL_REPLACE, GL_KEEP, GL_KEEP));
    // Stays off until useStencilForContent turns colour writes on again, so that call must follow
    // before anything visible is drawn.
    GL_CHECK(glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE));
}

void GlRenderBackend::useStencilForContent(uint32_t levels) {
    GL_CHECK(glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE));
    if (levels == 0) {
        GL_CHECK(glDisable(GL_STENCIL_TEST));
        return;
    }
    const GLuint bits = levels;
    GL_CHECK(glEnable(GL_STENCIL_TEST));
    // Content is tested against the masks but must not alter them, hence no stencil writes.
    GL_CHECK(glStencilMask(0));
    // levels is a set of level bits, not a count. With 5 (levels 0 and 2) a pixel is drawn only
    // where both bits are set; bits of other levels are ignored.
    GL_CHECK(glStencilFunc(GL_EQUAL, bits, bits));
    GL_CHECK(glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP));
}

void GlRenderBackend::setScissor(bool enabled, const PixelBox& box) {
    if (!enabled) {
        GL_CHECK(glDisable(GL_SCISSOR_TEST));
        return;
    }
    GL_CHECK(glEnable(GL_SCISSOR_TEST));
    // GL measures the box in framebuffer pixels from the lower left corner.
    GL_CHECK(glScissor(box.x, box.y, box.width, box.height));
}

// Gives the bound framebuffer a new stencil renderbuffer of `format` (replacing one it had) and
// returns the framebuffer's status.
uint32_t GlRenderBackend::attachStencil(const Texture& colour, uint32_t format,
                                        RenderTargetIds& out) {
    const bool packed = format == GL_DEPTH24_STENCIL8_OES;
    const GLenum stencilPoint =
        format == WEB_GL_DEPTH_STENCIL ? WEB_GL_DEPTH_STENCIL_ATTACHMENT : GL_STENCIL_ATTACHMENT;
    // Runs on a second attempt, when the driver refused the first format: the rejected buffer is
    // detached and deleted before another is made, so only one is ever held in out.
    if (out.depthStencil) {
        GL_CHECK(
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0));
        GL_CHECK(glDeleteRenderbuffers(1, &out.depthStencil));
        out.depthStencil = 0;
    }
    GL_CHECK(glGenRenderbuffers(1, &out.depthStencil));
    GL_CHECK(glBindRenderbuffer(GL_RENDERBUFFER, out.depthStencil));
    GL_CHECK(glRenderbufferStorage(GL_RENDERBUFFER, format, colour.getPixelsWide(),
                                   colour.getPixelsHigh()));
    // Outside WebGL the packed buffer is attached twice, here for depth and below for stencil. The
    // WebGL format leaves packed false and takes only the single combined point.
    if (packed) {
        GL_CHECK(glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                           out.depthStencil));
    }
    GL_CHECK(
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, stencilPoint, GL_RENDERBUFFER, out.depthStencil));
    return GL_CHECK_VALUE(glCheckFramebufferStatus(GL_FRAMEBUFFER));
}

bool GlRenderBackend::createRenderTarget(Texture& colour, DepthStencil depthStencil,
                                         RenderTargetIds& out) {
    GLint previous = 0;
    // Remembered so that the framebuffer bound by the caller can be restored below, after success
    // and failure alike.
    GL_CHECK(glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous));
    if (!prepareTexture(colour)) {
        return false;
    }
    applyTextureParameters(colour);
    GL_CHECK(glGenFramebuffers(1, &out.framebuffer));
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, out.framebuffer));
    GL_CHECK(glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                                    colour.gpuName(), 0));
    // This status is the final answer when no stencil is requested; otherwise the result of each
    // attempt in the loop replaces it.
    GLenum status = GL_CHECK_VALUE(glCheckFramebufferStatus(GL_FRAMEBUFFER));
    for (GLenum format : stencilFormatsToTry(depthStencil, webGl_)) {
        status = attachStencil(colour, format, out);
        if (status == GL_FRAMEBUFFER_COMPLETE) {
            break;
        }
    }
    GL_CHECK(glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous)));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GlRenderBackend: render target incomplete (status " + std::to_string(status) + ")");
        // The ids are deleted and then reset, so the caller is not left with names GL may give to
        // other objects.
        destroyRenderTarget(out);
        out = RenderTargetIds{};
        return false;
    }
    return true;
}

void GlRenderBackend::destroyRenderTarget(const RenderTargetIds& ids) {
    // Zero ids are skipped, so a target without a stencil buffer can be passed too. The colour
    // texture is not deleted here; it stays with its Texture.
    if (ids.framebuffer) {
        GL_CHECK(glDeleteFramebuffers(1, &ids.framebuffer));
    }
    if (ids.depthStencil) {
        GL_CHECK(glDeleteRenderbuffers(1, &ids.depthStencil));
    }
}

void GlRenderBackend::releaseTexture(uint32_t name) {
    // Deleting the bound texture makes GL fall back to texture 0, and GL may hand out the same
    // name again. Keeping the old record could make a later bind be skipped by mistake.
    if (name == boundTexture_) {
        boundTexture_ = 0;
    }
    GL_CHECK(glDeleteTextures(1, &name));
}

Image GlRenderBackend::readPixels(int x, int y, int width, int height) {
    Image image;
    if (width <= 0 || height <= 0) {
        return image;
    }
    image.width = width;
    image.height = height;
    image.rgba.resize(static_cast<std::size_t>(width) * height * BYTES_PER_PIXEL);
    GL_CHECK(glPixelStorei(GL_PACK_ALIGNMENT, 1));
    // Reads from the framebuffer bound at the moment, with x and y counted from its lower left
    // corner.
    GL_CHECK(glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data()));
    const std::size_t rowBytes = static_cast<std::size_t>(width) * BYTES_PER_PIXEL;
    std::vector<uint8_t> row(rowBytes);
    // GL delivers the bottom row first, so rows are swapped in pairs to put the top one first.
    // With height 5, rows 0 and 4 and rows 1 and 3 trade places and row 2 stays.
    for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
        std::memcpy(row.data(), &image.rgba[top * rowBytes], rowBytes);
        std::memcpy(&image.rgba[top * rowBytes], &image.rgba[bottom * rowBytes], rowBytes);
        std::memcpy(&image.rgba[bottom * rowBytes], row.data(), rowBytes);
    }
    return image;
}

}  // namespace engine
