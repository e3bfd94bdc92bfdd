// Drawing cost on the CPU: building the draw calls of a scene of 1,000 sprites from one
// sheet (the per-frame work of visiting, transforming and batching), without and with a GPU.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Window.h"
#include "engine/render/Label.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"

namespace {
constexpr int SPRITES = 1000;
constexpr int SHEET_PIXELS = 256;
constexpr int FRAME_CELLS = 8;  // 8 x 8 frames of 32 x 32 on the sheet
constexpr int FRAME_PIXELS = SHEET_PIXELS / FRAME_CELLS;
const engine::Rect SCREEN(0, 0, 1080, 1920);

engine::Texture* sheetTexture() {
    engine::Image image;
    image.width = SHEET_PIXELS;
    image.height = SHEET_PIXELS;
    image.rgba.assign(static_cast<std::size_t>(SHEET_PIXELS) * SHEET_PIXELS * 4, 200);
    return engine::Texture::createWithImage(std::move(image), engine::PixelFormat::RGBA8888);
}

// A root holding 1,000 sprites of 64 different frames of one sheet, spread over the screen,
// each scaled, turned and tinted differently.
engine::RefPtr<engine::Node> buildScene() {
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::Texture* sheet = sheetTexture();
    std::srand(7);
    for (int i = 0; i < SPRITES; ++i) {
        const int cell = i % (FRAME_CELLS * FRAME_CELLS);
        engine::SpriteFrame* frame = engine::SpriteFrame::create(
            sheet, engine::Rect(static_cast<float>(cell % FRAME_CELLS * FRAME_PIXELS),
                                static_cast<float>(cell / FRAME_CELLS * FRAME_PIXELS), FRAME_PIXELS,
                                FRAME_PIXELS));
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frame);
        sprite->setPosition(static_cast<float>(std::rand() % 1080),
                            static_cast<float>(std::rand() % 1920));
        sprite->setRotation(static_cast<float>(std::rand() % 360));
        sprite->setScale(0.5f + static_cast<float>(std::rand() % 100) / 100.0f);
        sprite->setColor(engine::Color3B(static_cast<uint8_t>(std::rand()), 255, 255));
        root->addChild(sprite);
    }
    return root;
}

void drawFrames(benchmark::State& state, engine::Renderer& renderer, engine::Node* root) {
    for (auto _ : state) {
        renderer.beginFrame(540, 960, SCREEN, engine::Color4F(0, 0, 0, 1));
        root->visit(renderer, engine::AffineTransform::IDENTITY, 0);
        renderer.endFrame();
    }
    state.counters["draw_calls"] = renderer.getLastFrameDrawCalls();
    state.counters["sprites"] = SPRITES;
}
}  // namespace

// Pure CPU: visit, transform, batch; the renderer counts the one call it would make.
static void BM_BuildThousandSpriteFrame(benchmark::State& state) {
    auto renderer = engine::Renderer::createHeadless();
    engine::RefPtr<engine::Node> root = buildScene();
    drawFrames(state, *renderer, root.get());
}
BENCHMARK(BM_BuildThousandSpriteFrame)->Unit(benchmark::kMicrosecond);

// Same, with every sprite moved each frame (transforms recomputed, as under running actions).
static void BM_BuildThousandMovingSpritesFrame(benchmark::State& state) {
    auto renderer = engine::Renderer::createHeadless();
    engine::RefPtr<engine::Node> root = buildScene();
    float t = 0;
    for (auto _ : state) {
        t += 1.0f;
        for (engine::Node* child : root->getChildren())
            child->setRotation(child->getRotation() + t * 0.001f);
        renderer->beginFrame(540, 960, SCREEN, engine::Color4F(0, 0, 0, 1));
        root->visit(*renderer, engine::AffineTransform::IDENTITY, 0);
        renderer->endFrame();
    }
    state.counters["draw_calls"] = renderer->getLastFrameDrawCalls();
}
BENCHMARK(BM_BuildThousandMovingSpritesFrame)->Unit(benchmark::kMicrosecond);

// A list screen: 40 cards, each a sheet background, a title label, a sheet icon over the card
// and a count label, so sheet and text alternate all the way down. Drawn calls stay at two
// (the sheet, the label atlas page) because draws that do not overlap join earlier batches.
static void BM_BuildCardListFrame(benchmark::State& state) {
    engine::FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
    auto renderer = engine::Renderer::createHeadless();
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::Texture* sheet = sheetTexture();
    engine::SpriteFrame* back =
        engine::SpriteFrame::create(sheet, engine::Rect(0, 0, FRAME_PIXELS, FRAME_PIXELS));
    engine::SpriteFrame* icon = engine::SpriteFrame::create(
        sheet, engine::Rect(FRAME_PIXELS, 0, FRAME_PIXELS, FRAME_PIXELS));
    for (int i = 0; i < 40; ++i) {
        engine::Node* card = engine::Node::create();
        card->setPosition(static_cast<float>(40 + (i % 2) * 520),
                          static_cast<float>(20 + i / 2 * 95));
        engine::Sprite* background = engine::Sprite::createWithSpriteFrame(back);
        background->setAnchorPoint(engine::Vec2(0, 0));
        background->setScale(15.0f, 2.6f);
        card->addChild(background);
        engine::Label* title =
            engine::Label::createWithTTF("Pack " + std::to_string(i), "DejaVuSans.ttf", 30);
        title->setPosition(150, 42);
        card->addChild(title);
        engine::Sprite* badge = engine::Sprite::createWithSpriteFrame(icon);
        badge->setPosition(330, 42);
        card->addChild(badge);
        engine::Label* count =
            engine::Label::createWithTTF(std::to_string(i * 3) + "/40", "DejaVuSans.ttf", 24);
        count->setPosition(420, 42);
        card->addChild(count);
        root->addChild(card);
    }
    if (static_cast<engine::Label*>(root->getChildren()[0]->getChildren()[1])
            ->getContentSize()
            .width <= 0) {
        state.SkipWithError("no font");
        return;
    }
    drawFrames(state, *renderer, root.get());
}
BENCHMARK(BM_BuildCardListFrame)->Unit(benchmark::kMicrosecond);

// The dearest case for joining: 1,000 small sprites side by side, every other one from one of
// 40 textures of their own, so each draw looks back through many pending batches.
static void BM_BuildInterleavedTexturesFrame(benchmark::State& state) {
    auto renderer = engine::Renderer::createHeadless();
    engine::RefPtr<engine::Node> root = engine::Node::create();
    engine::Texture* sheet = sheetTexture();
    std::vector<engine::Texture*> singles;
    for (int i = 0; i < 40; ++i) singles.push_back(sheetTexture());
    for (int i = 0; i < SPRITES; ++i) {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(engine::SpriteFrame::create(
            i % 2 ? singles[static_cast<std::size_t>(i / 2 % 40)] : sheet,
            engine::Rect(0, 0, 24, 24)));
        sprite->setPosition(static_cast<float>(16 + i % 40 * 26),
                            static_cast<float>(16 + i / 40 * 60));
        root->addChild(sprite);
    }
    drawFrames(state, *renderer, root.get());
}
BENCHMARK(BM_BuildInterleavedTexturesFrame)->Unit(benchmark::kMicrosecond);

// End to end through GLES2 on the offscreen driver (Mesa's software rasterizer draws the
// pixels on the CPU too, so this measures far more than building the calls).
static void BM_DrawThousandSpritesOnGl(benchmark::State& state) {
    engine::WindowConfig config;
    config.headless = true;
    config.width = 540;
    config.height = 960;
    auto window = engine::Window::create(config);
    std::unique_ptr<engine::Renderer> renderer =
        window ? engine::Renderer::createWithGl() : nullptr;
    if (!renderer) {
        state.SkipWithError("no GL context");
        return;
    }
    engine::RefPtr<engine::Node> root = buildScene();
    drawFrames(state, *renderer, root.get());
    renderer.reset();
}
BENCHMARK(BM_DrawThousandSpritesOnGl)->Unit(benchmark::kMillisecond);

// A TrueType label's text changed each frame (a counting score): layout from metrics plus
// drawing the glyphs into its texture on the CPU.
static void BM_TrueTypeLabelTextChange(benchmark::State& state) {
    engine::FileUtils::getInstance()->addSearchPath("/usr/share/fonts/truetype/dejavu");
    engine::RefPtr<engine::Label> label =
        engine::Label::createWithTTF("0", "DejaVuSans-Bold.ttf", 64);
    if (label->getContentSize().width <= 0) {
        state.SkipWithError("no font");
        return;
    }
    int score = 0;
    for (auto _ : state) {
        label->setString("Score " + std::to_string(score += 10));
        benchmark::DoNotOptimize(label->getTexture());
    }
}
BENCHMARK(BM_TrueTypeLabelTextChange)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
