// Leaving out what a later opaque draw paints over: the quad geometry, what the renderer counts,
// and that the picture on the GPU stays the same.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "RenderTestSupport.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "engine/render/LargestOpaqueRect.h"
#include "engine/render/QuadCut.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheetIndex.h"

using namespace engine;

namespace {
// A quad from (x0, y0) to (x1, y1) showing texture coordinates u0..u1 left to right and v0..v1
// bottom to top (or, turned, u running up and v to the right).
void uprightQuad(Vertex q[4], float x0, float y0, float x1, float y1, bool turned = false) {
    const float xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
    const float s[4] = {0, 1, 0, 1}, t[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
        q[i].x = xs[i];
        q[i].y = ys[i];
        q[i].color = Color4B(255, 255, 255, 255);
        q[i].u = turned ? 0.25f + 0.5f * t[i] : 0.25f + 0.5f * s[i];
        q[i].v = turned ? 0.75f - 0.5f * s[i] : 0.75f - 0.5f * t[i];
    }
}

float areaOf(const Vertex q[4]) { return std::abs((q[1].x - q[0].x) * (q[2].y - q[0].y)); }

// Texture coordinates the whole quad `q` gives at (x, y).
void uvAt(const Vertex q[4], float x, float y, float& u, float& v) {
    const float s = (x - q[0].x) / (q[1].x - q[0].x), t = (y - q[0].y) / (q[2].y - q[0].y);
    u = q[0].u + (q[1].u - q[0].u) * s + (q[2].u - q[0].u) * t;
    v = q[0].v + (q[1].v - q[0].v) * s + (q[2].v - q[0].v) * t;
}
}  // namespace

TEST(QuadCut, PiecesCoverWhatTheHoleLeavesAndSampleWhereTheQuadDid) {
    struct Case {
        QuadBox hole;
        std::size_t pieces;  ///< MAX_QUAD_PIECES + 1: apart, left whole
        float remaining;
    };
    const Case cases[] = {
        {{30, 30, 70, 70}, 4, 100 * 100 - 40 * 40},    // inside
        {{-10, -10, 110, 110}, 0, 0},                  // all of it
        {{-10, 50, 110, 200}, 1, 100 * 50},            // the top half
        {{20, -5, 40, 105}, 2, 100 * 100 - 20 * 100},  // a band across
        {{0, 0, 50, 50}, 2, 100 * 100 - 50 * 50},      // a corner
        {{100, 0, 150, 100}, MAX_QUAD_PIECES + 1, 0},  // touching is not overlapping
        {{200, 200, 300, 300}, MAX_QUAD_PIECES + 1, 0},
    };
    for (bool turned : {false, true}) {
        Vertex q[4];
        uprightQuad(q, 0, 0, 100, 100, turned);
        ASSERT_TRUE(isUprightQuad(q));
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message()
                         << "hole " << c.hole.minX << "," << c.hole.minY << " turned " << turned);
            Vertex pieces[MAX_QUAD_PIECES][4];
            const std::size_t count = cutQuad(q, c.hole, pieces);
            ASSERT_EQ(count, c.pieces);
            if (count > MAX_QUAD_PIECES) continue;
            float area = 0;
            for (std::size_t p = 0; p < count; ++p) {
                EXPECT_TRUE(isUprightQuad(pieces[p]));
                area += areaOf(pieces[p]);
                for (const Vertex& corner : pieces[p]) {
                    float u, v;
                    uvAt(q, corner.x, corner.y, u, v);
                    EXPECT_NEAR(corner.u, u, 1e-6f);
                    EXPECT_NEAR(corner.v, v, 1e-6f);
                    const bool inHole = corner.x > c.hole.minX && corner.x < c.hole.maxX &&
                                        corner.y > c.hole.minY && corner.y < c.hole.maxY;
                    EXPECT_FALSE(inHole);
                }
            }
            EXPECT_FLOAT_EQ(area, c.remaining);
        }
    }
}

TEST(QuadCut, OnlyUprightOneColourQuadsAndThePaintedBoxFollowsTheTexture) {
    Vertex q[4];
    uprightQuad(q, 10, 20, 110, 70);
    // Texture 0.25..0.75 across; the opaque part 0.35..0.55 lies 20..60 units in from the left.
    const float opaqueUv[4] = {0.35f, 0.45f, 0.55f, 0.8f};
    const QuadBox painted = paintedBox(q, opaqueUv);
    EXPECT_NEAR(painted.minX, 30, 1e-4);
    EXPECT_NEAR(painted.maxX, 70, 1e-4);
    EXPECT_NEAR(painted.minY, 20, 1e-4);  // v runs down the texture: 0.75 is the bottom
    EXPECT_NEAR(painted.maxY, 50, 1e-4);  // clipped to the quad above 0.5 (v = 0.45)
    EXPECT_TRUE(paintedBox(q, nullptr).maxX == 110 && paintedBox(q, nullptr).minY == 20);

    Vertex turned[4];
    uprightQuad(turned, 0, 0, 100, 100, true);
    const QuadBox t = paintedBox(turned, opaqueUv);  // u runs up, v runs to the left
    EXPECT_NEAR(t.minY, 20, 1e-4);
    EXPECT_NEAR(t.maxY, 60, 1e-4);
    EXPECT_NEAR(t.minX, 0, 1e-4);
    EXPECT_NEAR(t.maxX, 60, 1e-4);

    Vertex rotated[4];
    uprightQuad(rotated, 0, 0, 100, 100);
    rotated[1].y = 5;  // no longer upright
    EXPECT_FALSE(isUprightQuad(rotated));
    Vertex gradient[4];
    uprightQuad(gradient, 0, 0, 100, 100);
    gradient[3].color = Color4B(0, 0, 0, 255);
    EXPECT_FALSE(isUprightQuad(gradient));
}

namespace {
constexpr int SIDE = 200;

void colourQuad(Renderer& r, float x0, float y0, float x1, float y1, uint8_t alpha = 255,
                const BlendFunc& blend = BlendFunc::ALPHA_PREMULTIPLIED) {
    Vertex q[4];
    uprightQuad(q, x0, y0, x1, y1);
    for (Vertex& v : q) v.color = Color4B(alpha, 0, 0, alpha);
    r.drawQuad(nullptr, q, blend);
}

void triangleMask(Renderer& r) {
    Vertex t[3];
    t[0].x = 0, t[0].y = 0, t[1].x = SIDE, t[1].y = 0, t[2].x = 0, t[2].y = SIDE;
    for (Vertex& v : t) v.color = Color4B(255, 255, 255, 255);
    r.drawTriangles(nullptr, t, 3, BlendFunc::ALPHA_PREMULTIPLIED);
}
}  // namespace

TEST(CoveredDraws, WhatALaterOpaqueDrawHidesIsNotShaded) {
    // Under: 20..180 square (160^2). Over: 60..140 (80^2), drawn after it unless said otherwise.
    constexpr double UNDER = 160.0 * 160.0, OVER = 80.0 * 80.0;
    struct Case {
        const char* what;
        uint8_t overAlpha;
        BlendFunc blend;
        bool overFirst;
        bool underStencil;  ///< the upper quad drawn inside a triangular clip mask
        double shaded;
    };
    const Case cases[] = {
        {"opaque over", 255, BlendFunc::ALPHA_PREMULTIPLIED, false, false, UNDER},
        {"blending off", 255, BlendFunc::DISABLE, false, false, UNDER},
        {"translucent", 200, BlendFunc::ALPHA_PREMULTIPLIED, false, false, UNDER + OVER},
        {"additive", 255, BlendFunc::ADDITIVE, false, false, UNDER + OVER},
        {"hidden by the later larger one", 255, BlendFunc::ALPHA_PREMULTIPLIED, true, false, UNDER},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = Renderer::createHeadless();
        r->setCountShadedPixels(true);
        r->beginFrame(SIDE, SIDE, Rect(0, 0, SIDE, SIDE), Color4F(0, 0, 0, 1));
        if (c.overFirst) colourQuad(*r, 60, 60, 140, 140, c.overAlpha, c.blend);
        colourQuad(*r, 20, 20, 180, 180);
        if (!c.overFirst) colourQuad(*r, 60, 60, 140, 140, c.overAlpha, c.blend);
        r->endFrame();
        EXPECT_NEAR(r->getLastFrameShadedPixels(), c.shaded, 1.0);
    }
    // Inside a stencil mask only some of the upper quad's pixels are painted: nothing is cut.
    // Inside a scissor box exactly its pixels are: only that part of the lower quad is cut.
    auto clipped = [](bool stencil, bool hide) {
        auto r = Renderer::createHeadless();
        r->setCountShadedPixels(true);
        r->setHideCoveredDraws(hide);
        r->beginFrame(SIDE, SIDE, Rect(0, 0, SIDE, SIDE), Color4F(0, 0, 0, 1));
        colourQuad(*r, 20, 20, 180, 180, 255, BlendFunc::ADDITIVE);  // cuts nothing itself
        EXPECT_TRUE(r->beginClipMask(false, 1.0f));
        if (stencil) {
            triangleMask(*r);
        } else {
            colourQuad(*r, 0, 0, 100, SIDE);
        }
        r->beginClipContent();
        colourQuad(*r, 20, 20, 180, 180);
        colourQuad(*r, 60, 60, 140, 140);
        r->endClip();
        r->endFrame();
        return r->getLastFrameShadedPixels();
    };
    EXPECT_DOUBLE_EQ(clipped(true, true), clipped(true, false));
    EXPECT_NEAR(clipped(false, false) - clipped(false, true), 40.0 * 80.0, 1.0);
}

namespace {
// A sheet of three frames: "card" (32x32, opaque but for a 4 pixel transparent rim), "tile"
// (16x16, opaque) and "ring" (32x32, a 4 pixel band round a transparent middle), with stripes
// so that sampling in the wrong place would show. The "cover-" names carry what the packer says
// of their pixels, the "plain-" names of the same pictures nothing.
constexpr const char* COVER_SHEET_PNG = "cover-sheet.png";
constexpr const char* COVER_SHEET_PLIST = "cover-sheet.plist";

std::string coverSheetPlist() {
    auto entry = [](const std::string& name, const char* frame, const std::string& parts) {
        return "<key>" + name + "</key><dict><key>frame</key><string>" + frame +
               "</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
               "<key>sourceSize</key><string>{0,0}</string>" +
               parts + "</dict>";
    };
    auto part = [](const char* key, const char* rect) {
        return std::string("<key>") + key + "</key><string>" + rect + "</string>";
    };
    std::string frames;
    for (const bool said : {true, false}) {
        const std::string prefix = said ? "cover-" : "plain-";
        frames += entry(
            prefix + "card.png", "{{2,2},{32,32}}",
            said ? part("opaqueRect", "{{4,4},{24,24}}") + part("visibleRect", "{{3,3},{26,26}}")
                 : "");
        frames += entry(prefix + "tile.png", "{{38,2},{16,16}}",
                        said ? part("opaqueRect", "{{0,0},{16,16}}") : "");
        frames += entry(prefix + "ring.png", "{{70,2},{32,32}}",
                        said ? part("clearRects", "{{4,4},{24,24}},{{0,0},{0,0}}") : "");
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>frames</key><dict>" +
           frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>cover-sheet.png</string><key>size</key>"
           "<string>{128,64}</string></dict></dict></plist>";
}

void loadCoverSheet() {
    static bool written = [] {
        Image sheet = rendertest::solidImage(128, 64, 0, 0, 0, 0);
        for (int x = 0; x < 32; x += 2) {
            rendertest::fillRect(sheet, 2 + x, 2, 1, 32, 200, 60, 40);
            rendertest::fillRect(sheet, 3 + x, 2, 1, 32, 240, 220, 80);
            rendertest::fillRect(sheet, 70 + x, 2, 1, 32, 40, 60, 200, 220);
            rendertest::fillRect(sheet, 71 + x, 2, 1, 32, 80, 220, 240, 160);
        }
        for (int y = 0; y < 4; ++y) {  // the transparent rim, colour bled in as the packer does
            rendertest::fillRect(sheet, 2, 2 + y, 32, 1, 200, 60, 40, 0);
            rendertest::fillRect(sheet, 2, 33 - y, 32, 1, 200, 60, 40, 0);
            rendertest::fillRect(sheet, 2 + y, 2, 1, 32, 200, 60, 40, 0);
            rendertest::fillRect(sheet, 33 - y, 2, 1, 32, 200, 60, 40, 0);
        }
        rendertest::fillRect(sheet, 74, 6, 24, 24, 90, 90, 90, 0);  // the ring's middle
        for (int y = 0; y < 20; ++y) {  // the tile, its edge repeated two pixels around it
            rendertest::fillRect(sheet, 36, y, 20, 1, 30, static_cast<uint8_t>(60 + 9 * y), 200);
        }
        rendertest::writeFixturePng(COVER_SHEET_PNG, sheet);
        rendertest::writeFixtureText(COVER_SHEET_PLIST, coverSheetPlist());
        Image stripes = rendertest::solidImage(16, 16, 0, 0, 0);
        for (int x = 0; x < 16; ++x) {
            rendertest::fillRect(stripes, x, 0, 1, 16, static_cast<uint8_t>(x * 15), 90,
                                 static_cast<uint8_t>(255 - x * 15));
        }
        rendertest::writeFixturePng("cover-backdrop.png", stripes);
        return true;
    }();
    (void)written;
    ASSERT_TRUE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(COVER_SHEET_PLIST));
}

// A backdrop image, cards, rings and tiles at odd scales and places, one flipped, a colour
// layer, a translucent card and a clipped corner: each hides parts of what came before. With
// `said`, the frames and the drawn texture tell which of their pixels are opaque or clear.
Node* coveredScene(bool said) {
    const std::string prefix = said ? "cover-" : "plain-";
    auto frame = [&](const char* name) { return Sprite::createWithSpriteFrameName(prefix + name); };
    Node* root = Node::create();
    Sprite* backdrop = Sprite::create("cover-backdrop.png");
    backdrop->setAnchorPoint(Vec2(0, 0));
    backdrop->setScale(12.5f, 12.5f);
    root->addChild(backdrop);
    const float scales[] = {2.0f, 3.3f, 1.7f, 4.15f};
    for (int i = 0; i < 4; ++i) {
        Sprite* card = frame("card.png");
        card->setPosition(40.3f + 37.0f * i, 60.6f + 29.0f * i);
        card->setScale(scales[i]);
        card->setFlippedX(i == 2);
        root->addChild(card);
        Sprite* ring = frame("ring.png");
        ring->setPosition(30.0f + 51.0f * i, 200.5f - 27.0f * i);
        ring->setScale(scales[3 - i]);
        ring->setFlippedY(i == 1);
        root->addChild(ring);
        Sprite* tile = frame("tile.png");
        tile->setPosition(52.0f + 33.0f * i, 70.25f + 25.0f * i);
        tile->setScale(1.5f + 0.6f * i);
        root->addChild(tile);
    }
    root->addChild(ColorLayer::create(Color4B(20, 120, 60, 255), 50, 40));
    Sprite* translucent = frame("card.png");
    translucent->setPosition(150, 150);
    translucent->setScale(2.5f);
    translucent->setOpacity(160);
    root->addChild(translucent);
    DrawNode* box = DrawNode::create();
    box->drawSolidRect(Vec2(120, 10), Vec2(250, 90), Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(box);
    Sprite* clipped = frame("tile.png");
    clipped->setPosition(150, 60);
    clipped->setScale(6.0f);
    clip->addChild(clipped);
    root->addChild(clip);
    // A drawn texture: a triangle and a bar, opaque where the search finds them so.
    RefPtr<RenderTexture> target(RenderTexture::create(40, 30, PixelFormat::RGBA5551));
    DrawNode* shape = DrawNode::create();
    shape->drawTriangle(Vec2(0, 0), Vec2(40, 0), Vec2(0, 30), Color4F(0.9f, 0.3f, 0.1f, 1));
    shape->drawSolidRect(Vec2(4, 20), Vec2(36, 27), Color4F(0.2f, 0.3f, 0.9f, 1));
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(shape);
    const Rect opaque = target->findOpaqueRect(Rect(0, 0, 40, 30));
    target->end();
    Sprite* drawn = Sprite::createWithTexture(target->getTexture());
    if (said) drawn->setOpaqueRect(opaque);
    drawn->setPosition(70.5f, 160.25f);
    drawn->setScale(2.2f);
    root->addChild(drawn);
    Sprite* last = frame("tile.png");
    last->setPosition(200, 40);
    last->setScale(3.0f);
    root->addChild(last);
    return root;
}
}  // namespace

TEST(CoveredDraws, ThePictureIsTheSameWithFewerPixelsShaded) {
    REQUIRE_GL();
    loadCoverSheet();
    Renderer* renderer = rendertest::glRenderer();
    RefPtr<Node> plainRoot(coveredScene(false));
    RefPtr<Node> root(coveredScene(true));
    renderer->setCountShadedPixels(true);
    rendertest::drawFrame(root.get());  // reads the backdrop's pixels: now known to be opaque
    renderer->setHideCoveredDraws(false);
    const Image plain = rendertest::drawFrame(plainRoot.get());
    const double plainShaded = renderer->getLastFrameShadedPixels();
    renderer->setHideCoveredDraws(true);
    const Image hidden = rendertest::drawFrame(root.get());
    const double hiddenShaded = renderer->getLastFrameShadedPixels();
    renderer->setCountShadedPixels(false);
    rendertest::saveForInspection(hidden, "covered-draws");
    ASSERT_EQ(plain.rgba.size(), hidden.rgba.size());
    // A piece samples its texture at coordinates that floats round differently from the whole
    // quad's, so a channel may move by one step; a pixel left out would be far off.
    int moved = 0;
    for (std::size_t i = 0; i < plain.rgba.size(); ++i) {
        const int d = std::abs(plain.rgba[i] - hidden.rgba[i]);
        ASSERT_LE(d, 1) << "pixel " << i / 4 << " differs";
        moved += d != 0;
    }
    EXPECT_LT(moved, static_cast<int>(plain.rgba.size() / 1000));
    EXPECT_LT(hiddenShaded, plainShaded * 0.8);
}

TEST(CoveredDraws, SheetIndexNamesOpaqueVisibleAndClearPartsOnlyInsideTheFrame) {
    struct Case {
        const char* opaque;
        Rect expected;
    };
    const Case cases[] = {
        {"{{4,4},{24,24}}", Rect(4, 4, 24, 24)},
        {"{{0,0},{32,32}}", Rect(0, 0, 32, 32)},
        {"{{4,4},{40,24}}", Rect()},  // beyond the frame
        {"{{-1,0},{8,8}}", Rect()},
        {"{{4,4},{0,8}}", Rect()},
        {"{4,4}", Rect()},
    };
    for (const Case& c : cases) {
        const std::string xml =
            std::string(
                "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
                "<string>{{10,10},{32,32}}</string><key>opaqueRect</key><string>") +
            c.opaque + "</string></dict></dict></dict></plist>";
        SpriteSheetIndex index;
        std::string error;
        ASSERT_TRUE(SpriteSheetIndex::parse(xml, index, error)) << error;
        ASSERT_EQ(index.frames.size(), 1u);
        EXPECT_EQ(index.frames[0].opaque, c.expected) << c.opaque;
    }
    {
        SpriteSheetIndex index;
        std::string error;
        ASSERT_TRUE(SpriteSheetIndex::parse(
            "<plist><dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key>"
            "<string>{{10,10},{32,32}}</string><key>visibleRect</key><string>{{1,2},{30,28}}"
            "</string><key>clearRects</key><string>{{5,5},{20,20}},{{40,0},{4,4}},{{0,26},{"
            "30,6}}</string></dict></dict></dict>"
            "</plist>",
            index, error));
        ASSERT_EQ(index.frames.size(), 1u);
        EXPECT_EQ(index.frames[0].visible, Rect(1, 2, 30, 28));
        // The one beyond the frame is left out.
        EXPECT_EQ(index.frames[0].clear,
                  (std::vector<Rect>{Rect(5, 5, 20, 20), Rect(0, 26, 30, 6)}));
        EXPECT_EQ(index.frames[0].opaque, Rect());
    }
    // In texture pixels, sides inside the picture give up the pixel that filtering mixes in.
    RefPtr<Texture> texture(
        Texture::createWithImage(rendertest::solidImage(64, 64, 0, 0, 0), PixelFormat::RGBA8888));
    RefPtr<SpriteFrame> frame(SpriteFrame::create(texture.get(), Rect(10, 10, 32, 32)));
    frame->setOpaqueRect(Rect(0, 4, 32, 24));
    ASSERT_NE(frame->getOpaqueTexels(), nullptr);
    EXPECT_EQ(*frame->getOpaqueTexels(), Rect(10, 15, 32, 22));
    frame->setOpaqueRect(Rect(8, 8, 2, 2));
    EXPECT_EQ(frame->getOpaqueTexels(), nullptr);
}

TEST(CoveredDraws, TheLargestOpaqueRectangleOfAPicture) {
    struct Case {
        const char* rows;  ///< '#' opaque, '+' nearly, '.' clear; rows separated by '/'
        LargestOpaqueRect::Box expected;
    };
    const Case cases[] = {
        {"..../..../....", {0, 0, 0, 0}},    {"####/####", {0, 0, 4, 2}},
        {".##./####/.##.", {1, 0, 2, 3}},    {"#.../###./###+/.#..", {0, 1, 3, 2}},
        {"##+##/#####/#####", {0, 1, 5, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rows);
        std::vector<std::vector<uint8_t>> rows(1);
        for (const char* p = c.rows; *p; ++p) {
            if (*p == '/') {
                rows.emplace_back();
                continue;
            }
            const uint8_t alpha = *p == '#' ? 255 : *p == '+' ? 254 : 0;
            rows.back().insert(rows.back().end(), {9, 9, 9, alpha});
        }
        LargestOpaqueRect finder(static_cast<int>(rows[0].size() / 4));
        for (const auto& row : rows) finder.addRow(row.data());
        const LargestOpaqueRect::Box& b = finder.best();
        EXPECT_EQ(b.area(), c.expected.area());
        if (c.expected.area() > 0) {
            EXPECT_EQ(b.x, c.expected.x);
            EXPECT_EQ(b.y, c.expected.y);
            EXPECT_EQ(b.width, c.expected.width);
            EXPECT_EQ(b.height, c.expected.height);
        }
    }
}

TEST(CoveredDraws, ARenderTargetsOpaquePartIsReadBack) {
    REQUIRE_GL();
    RefPtr<RenderTexture> target(RenderTexture::create(64, 48, PixelFormat::RGBA5551));
    ASSERT_TRUE(target);
    DrawNode* shape = DrawNode::create();
    shape->drawSolidRect(Vec2(10, 5), Vec2(50, 20), Color4F(1, 1, 1, 1));
    shape->drawSolidRect(Vec2(20, 20), Vec2(30, 45), Color4F(1, 1, 1, 0.3f));  // not opaque
    target->beginWithClear(0, 0, 0, 0);
    target->visitNode(shape);
    target->end();
    // Rows count from the texture's first row, the bottom of what was drawn.
    EXPECT_EQ(target->findOpaqueRect(Rect(0, 0, 64, 48)), Rect(10, 5, 40, 15));
    EXPECT_EQ(target->findOpaqueRect(Rect(30, 0, 34, 48)), Rect(30, 5, 20, 15));
    EXPECT_EQ(target->findOpaqueRect(Rect(0, 30, 64, 18)), Rect());
}
