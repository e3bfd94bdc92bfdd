/*
 * Builds a colour field and covers it with rows of tiles that drift without end.
 * RauteGeometry::compute turns the two sizes into counts, gap and wrap margin;
 * RauteBackground::create then places each tile with rowY and tileX and gives it a looping pair of
 * actions, a short move and a wrap check. The check works on its own copy of the geometry, so it
 * stays valid after create() has returned.
 */
#include "game/ui/RauteBackground.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteBatchNode.h"
#include "engine/render/SpriteFrameCache.h"

using engine::Color3B;
using engine::Node;
using engine::Size;

namespace {
constexpr Color3B TOP_STRIP_COLOR{232, 219, 197};
constexpr uint8_t OPAQUE = 255;
constexpr std::size_t BATCH_CAPACITY = 29;
constexpr int SPARE_TILES = 2;
constexpr float GAP_SHARE = 1.0f / 3.0f;
// The drift moves a fraction of a pixel a frame: the screen is redrawn when it has moved a
// whole one, which is all the eye can see of it.
constexpr float DRIFT_REDRAW_PIXELS = 1.0f;
}  // namespace

RauteGeometry RauteGeometry::compute(const Size& visible, const Size& tile) {
    RauteGeometry g;
    g.tileWidth = tile.width;
    g.tileHeight = tile.height;
    g.gap = tile.height * GAP_SHARE;
    const float stepX = g.tileWidth + g.gap;
    const float stepY = g.tileHeight + g.gap;
    // A step of zero would be a divisor below. The counts stay 0 here, so create() adds no tiles.
    if (stepX <= 0 || stepY <= 0) {
        return g;
    }
    // Counted in double and capped before the conversion, so an absurd size stays defined.
    const double columns = std::floor(static_cast<double>(visible.width) / stepX) + SPARE_TILES;
    // With a width of 1080 and tiles of 120 by 120, the gap is 40, the step 160, and the row gets
    // 6 + 2 = 8 tiles.
    g.tilesPerRow = static_cast<int>(std::min(columns, static_cast<double>(MAX_TILES)));
    const double rows = std::ceil(static_cast<double>(visible.height) / stepY);
    // A width of zero or more gives at least two columns, so the division is defined. In the
    // example 4096 / 8 allows 512 rows, and a height of 1920 needs 12.
    g.rows = static_cast<int>(std::min(rows, static_cast<double>(MAX_TILES / g.tilesPerRow)));
    // The row's length less the screen and half a tile: 1280 - 1080 - 60 = 140.
    const int margin = static_cast<int>(stepX * static_cast<float>(g.tilesPerRow) - visible.width -
                                        g.tileWidth / 2);
    g.wrapMargin = margin > 0 ? margin : 0;
    return g;
}

float RauteGeometry::rowY(int row, float visibleHeight) const {
    return visibleHeight - gap / 2 - tileHeight / 2 - static_cast<float>(row) * (tileHeight + gap);
}

// The last tiles start beyond the edge their row drifts away from: index 7 of the example is at
// -40 in an even row and at 1120 in an odd one.
float RauteGeometry::tileX(int row, int index, float visibleWidth) const {
    const float d = static_cast<float>(index) * (tileWidth + gap);
    return driftsRight(row) ? visibleWidth - d : d;
}

float RauteGeometry::wrappedX(float x, bool right, float visibleWidth) const {
    const auto margin = static_cast<float>(wrapMargin);
    // With a positive margin the jump is the row's whole length, save the fraction cut off in
    // compute(): 1080 + 140 + 60 = 1280. A wrapped tile therefore keeps the usual gap to its
    // neighbours.
    const float jump = visibleWidth + margin + tileWidth / 2;
    if (right && x > visibleWidth + margin) {
        return x - jump;
    }
    if (!right && x < -margin) {
        return x + jump;
    }
    return x;
}

bool RauteGeometry::isOffScreen(float x, float visibleWidth) const {
    return x - tileWidth / 2 >= visibleWidth || x + tileWidth / 2 <= 0;
}

Node* RauteBackground::create(const Color3B& background, const Color3B& tiles) {
    const Size visible = engine::Director::getInstance()->getVisibleSize();
    auto* backdrop = engine::ColorLayer::create(
        engine::Color4B(background.r, background.g, background.b, OPAQUE), visible.width,
        visible.height);
    auto* strip = engine::ColorLayer::create(
        engine::Color4B(TOP_STRIP_COLOR.r, TOP_STRIP_COLOR.g, TOP_STRIP_COLOR.b, OPAQUE),
        visible.width, TOP_STRIP_HEIGHT);
    strip->setPosition(0, visible.height);
    backdrop->addChild(strip);

    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(TILE_FRAME);
    if (!frame) {
        return backdrop;  // logged by the cache; a plain field still looks fine
    }
    const RauteGeometry g = RauteGeometry::compute(visible, frame->getOriginalSize());
    auto* batch = engine::SpriteBatchNode::createWithTexture(frame->getTexture(), BATCH_CAPACITY);
    if (!batch) {
        return backdrop;
    }
    for (int r = 0; r < g.rows; ++r) {
        const float y = g.rowY(r, visible.height);
        const bool right = RauteGeometry::driftsRight(r);
        for (int j = 0; j < g.tilesPerRow; ++j) {
            engine::Sprite* tile = engine::Sprite::createWithSpriteFrame(frame);
            tile->setColor(tiles);
            tile->setTag(g.wrapMargin);
            tile->setPosition(g.tileX(r, j, visible.width), y);
            tile->setRedrawStep(DRIFT_REDRAW_PIXELS);
            auto wrap = engine::CallFunc::create([tile, g, right, width = visible.width] {
                const float x = tile->getPositionX();
                const float wrapped = g.wrappedX(x, right, width);
                if (wrapped != x) {
                    // True if the tile can be seen at either end of the jump; between two hidden
                    // places nothing on the screen changes.
                    const bool shows = !g.isOffScreen(x, width) || !g.isOffScreen(wrapped, width);
                    tile->jumpPosition(engine::Vec2(wrapped, tile->getPositionY()), shows);
                }
            });
            // The move is relative, so each round goes on from where the wrap left the tile. Five
            // units in 0.2 seconds make 25 units a second.
            auto* move = engine::MoveBy::create(DRIFT_DURATION,
                                                engine::Vec2(right ? DRIFT_STEP : -DRIFT_STEP, 0));
            tile->runAction(engine::RepeatForever::create(engine::Sequence::create({move, wrap})));
            batch->addChild(tile, 0);
        }
    }
    backdrop->addChild(batch, 0, BATCH_TAG);
    return backdrop;
}
