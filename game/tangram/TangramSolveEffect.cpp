/*
 * Builds a clipping node that copies the map's placement and uses its stencil, with a slanted
 * white band moving inside it. Two endless actions drive the same container, one its position and
 * one its height, and their equal length keeps them in step. The caller adds the result to the
 * parent of the map, since position and scale are copied from there.
 */
#include "game/tangram/TangramSolveEffect.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/DrawNode.h"
#include "game/tangram/TangramMap.h"

using namespace engine;

namespace {
constexpr float SWEEP_ANGLE = -30;
constexpr float COS_30 = 0.8660254f;
constexpr float SIN_30 = 0.5f;
constexpr float BAND_LENGTH = 1.5f;  // of the diagonal
constexpr float OVERSHOOT = 30;      // the band starts and ends this far beyond the corners
constexpr float SWEEP_TIME = 1.0f;
// Two fainter bands beside the main one; kept, but hidden.
constexpr int FAINT_OPACITY = 80;
constexpr float FAINT_HEIGHT = 15;
constexpr float FAINT_OFFSET = 20;
constexpr float PULSE_WAIT = 0.2f;
constexpr float PULSE_TIME = 0.8f;
constexpr float PULSE_SCALE = 10;

ColorLayer* band(uint8_t opacity, float length, float height, float y) {
    ColorLayer* layer = ColorLayer::create(Color4B(255, 255, 255, opacity), length, height);
    // Makes the layer respect its anchor, so that the next two lines centre the band's height on
    // y.
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0, 0.5f));
    layer->setPosition(0, y);
    return layer;
}
}  // namespace

Node* TangramSolveEffect::create(const TangramMap* map) {
    if (!map) {
        return nullptr;
    }
    const Size size = map->getContentSize();
    ClippingNode* clip = ClippingNode::create(map->getMapStencil());
    if (!clip) {
        return nullptr;
    }
    // Puts the stencil's corner on the clip's own origin, where the sweep's coordinates start too.
    if (Node* stencil = clip->getStencil()) {
        stencil->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    }
    clip->setScale(map->getScale());
    clip->setContentSize(size);
    clip->setAnchorPoint(map->getAnchorPoint());
    clip->setPosition(map->getPosition());

    const float diagonal = std::sqrt(size.width * size.width + size.height * size.height);
    const float length = std::trunc(BAND_LENGTH * diagonal);
    Node* sweep = Node::create();
    sweep->setRotation(SWEEP_ANGLE);
    sweep->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    sweep->setContentSize(size);
    sweep->setVisible(false);
    sweep->addChild(band(BAND_OPACITY, length, BAND_HEIGHT, 0));
    for (float y : {FAINT_OFFSET, -FAINT_OFFSET}) {
        ColorLayer* faint = band(FAINT_OPACITY, length, FAINT_HEIGHT, y);
        faint->setVisible(false);
        sweep->addChild(faint);
    }
    clip->addChild(sweep, 0, SWEEP_TAG);

    // Positions are those of the band's left end; the point one diagonal along it lies 30 outside
    // a corner. For a 300 x 400 map the diagonal is 500, so start is about (-463, 180), which puts
    // that point at (-30, 430), beyond the top left. finish is about (-103, -280), which puts it
    // at (330, -30), beyond the bottom right.
    const Vec2 start(-OVERSHOOT - diagonal * COS_30, size.height - diagonal * SIN_30 + OVERSHOOT);
    const Vec2 finish(size.width - diagonal * COS_30 + OVERSHOOT, -OVERSHOOT - diagonal * SIN_30);
    sweep->runAction(RepeatForever::create(
        Sequence::create({Show::create(), Place::create(start),
                          EaseExponentialIn::create(MoveTo::create(SWEEP_TIME, Vec2::ZERO)),
                          EaseExponentialOut::create(MoveTo::create(SWEEP_TIME, finish))})));
    // 0.2 + 0.8 + 0.8 + 0.2 makes 2 seconds, as long as the two moves above. The band is therefore
    // tallest, 30 x 10 = 300, after 1 second, just as it crosses the origin; changing one time
    // alone would let the two drift apart.
    sweep->runAction(RepeatForever::create(
        Sequence::create({DelayTime::create(PULSE_WAIT),
                          EaseExponentialIn::create(ScaleTo::create(PULSE_TIME, 1, PULSE_SCALE)),
                          EaseExponentialOut::create(ScaleTo::create(PULSE_TIME, 1, 1)),
                          DelayTime::create(PULSE_WAIT)})));
    return clip;
}
