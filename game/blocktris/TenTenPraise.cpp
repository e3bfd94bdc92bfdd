/*
 * Plays the short picture messages as sprites that clean up after themselves. Each sprite is added
 * to the parent and given one action sequence that ends in RemoveSelf, so callers need not keep or
 * remove it. Word sprites start fully transparent, and their action makes them visible. The word
 * animations are tuned to the one second of fadeInOut, so a changed duration has to be balanced in
 * the branches running beside it.
 */
#include "game/blocktris/TenTenPraise.h"

#include "engine/actions/Actions.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace tenten {
namespace {

constexpr const char* BANNER_FRAME = "1010TextBG.png";
constexpr const char* HIGHSCORE_FRAME = "1010TextHighscore.png";
constexpr float BANNER_GROW = 0.2f;
constexpr float BANNER_HOLD = 0.6f;
constexpr float BANNER_FADE = 0.2f;
constexpr float TEXT_FADE = 0.5f;
constexpr float RISE = 86;
constexpr float RISE_DURATION = 0.5f;
constexpr float POP_DURATION = 0.75f;
constexpr float POP_PERIOD = 0.3f;
// Fills the 0.75 s pop up to the full second of the fade.
constexpr float GREAT_HOLD = 0.25f;
constexpr float SPIN_DEGREES = 1080;
constexpr float PHENOMENAL_STEP = 0.5f;
constexpr uint8_t ECHO_OPACITY = 100;
constexpr float ECHO_DURATION = 1.0f;
constexpr float ECHO_SCALE = 2.0f;

// The null for None lets showPraise leave before it builds a sprite.
const char* praiseFrame(Praise kind) {
    switch (kind) {
        case Praise::GOOD:
            return "1010TextGood.png";
        case Praise::NICE:
            return "1010TextNice.png";
        case Praise::GREAT:
            return "1010TextGreat.png";
        case Praise::AMAZING:
            return "1010TextAmazing.png";
        case Praise::PHENOMENAL:
            return "1010TextPhenomenal.png";
        case Praise::None:
            break;
    }
    return nullptr;
}

// Fade in with an exponential ease-out, then out with an exponential ease-in: 1 s.
FiniteTimeAction* fadeInOut() {
    return Sequence::create({EaseExponentialOut::create(FadeTo::create(TEXT_FADE, 255)),
                             EaseExponentialIn::create(FadeTo::create(TEXT_FADE, 0))});
}

// Starting at opacity 0 keeps a delayed word unseen until its fade begins.
Sprite* textSprite(Node* parent, const char* frame, const Vec2& at, int z) {
    Sprite* sprite = Sprite::createWithSpriteFrameName(frame);
    sprite->setPosition(at);
    sprite->setOpacity(0);
    parent->addChild(sprite, z);
    return sprite;
}

// Climbs 86 units slowing down, then another 86 speeding up. A word started 86 below the centre
// therefore lingers at the centre and leaves 86 above it.
FiniteTimeAction* rising() {
    return Sequence::create(
        {EaseExponentialOut::create(MoveBy::create(RISE_DURATION, Vec2(0, RISE))),
         EaseExponentialIn::create(MoveBy::create(RISE_DURATION, Vec2(0, RISE)))});
}

// The node already sits in the parent during the delay, so it must be invisible until the body
// starts.
void runThenRemove(Node* node, float delay, FiniteTimeAction* body) {
    node->runAction(Sequence::create({DelayTime::create(delay), body, RemoveSelf::create()}));
}

}  // namespace

Sprite* showBanner(Node* parent, float y, float visibleWidth, float delay,
                   std::function<void()> onFinished) {
    Sprite* banner = Sprite::createWithSpriteFrameName(BANNER_FRAME);
    // Anchored at the middle of its left edge, the banner stretches rightwards from x = 0 and
    // opens evenly above and below y.
    banner->setAnchorPoint(Vec2(0, 0.5f));
    banner->setPosition(0, y);
    const float width = banner->getContentSize().width;
    // A 320 wide picture on a 640 wide screen is stretched by 2. A picture without width keeps
    // scale 1 and avoids the division.
    const float scaleX = width > 0 ? visibleWidth / width : 1.0f;
    // Zero height hides the banner during the delay, and ScaleTo then opens it.
    banner->setScale(scaleX, 0);
    parent->addChild(banner, BANNER_Z);
    // Takes one second after the delay: 0.2 s opening, 0.6 s holding, 0.2 s fading. An empty
    // callback is replaced by one that does nothing, and the callback runs while the banner still
    // exists.
    banner->runAction(Sequence::create(
        {DelayTime::create(delay), ScaleTo::create(BANNER_GROW, scaleX, 1),
         DelayTime::create(BANNER_HOLD), FadeTo::create(BANNER_FADE, 0),
         CallFunc::create(onFinished ? std::move(onFinished) : [] {}), RemoveSelf::create()}));
    return banner;
}

void showPraise(Node* parent, Praise kind, const Vec2& centre) {
    const char* frame = praiseFrame(kind);
    if (!frame) {
        return;
    }
    switch (kind) {
        case Praise::GOOD:
        case Praise::NICE: {
            // Starts one RISE low so that the first half of the climb ends on the centre.
            Sprite* text = textSprite(parent, frame, centre - Vec2(0, RISE), PRAISE_Z);
            runThenRemove(text, 0, Spawn::create({fadeInOut(), rising()}));
            break;
        }
        case Praise::GREAT: {
            Sprite* text = textSprite(parent, frame, centre, PRAISE_Z);
            // The pop scales up from nothing, so the word has to start at zero.
            text->setScale(0);
            runThenRemove(
                text, 0,
                Spawn::create({fadeInOut(),
                               Sequence::create({EaseElasticOut::create(
                                                     ScaleTo::create(POP_DURATION, 1), POP_PERIOD),
                                                 DelayTime::create(GREAT_HOLD)})}));
            break;
        }
        case Praise::AMAZING: {
            Sprite* text = textSprite(parent, frame, centre, PRAISE_Z);
            text->setScale(0);
            // Spawn lasts as long as its longest part, so the word rests for 0.25 s after the pop
            // and spin while the fade finishes. 1080 degrees are three full turns, which leave it
            // upright.
            runThenRemove(
                text, 0,
                Spawn::create({fadeInOut(),
                               EaseElasticOut::create(ScaleTo::create(POP_DURATION, 1), POP_PERIOD),
                               EaseElasticOut::create(RotateBy::create(POP_DURATION, SPIN_DEGREES),
                                                      POP_PERIOD)}));
            break;
        }
        case Praise::PHENOMENAL: {
            Sprite* lower = textSprite(parent, frame, centre, PRAISE_Z);
            lower->setScale(0);
            // The word spins and grows for half a second, then stands still for the other half
            // while it fades out.
            runThenRemove(
                lower, 0,
                Spawn::create({fadeInOut(),
                               Sequence::create({RotateBy::create(PHENOMENAL_STEP, SPIN_DEGREES),
                                                 DelayTime::create(PHENOMENAL_STEP)}),
                               ScaleTo::create(PHENOMENAL_STEP, 1)}));
            Sprite* upper = textSprite(parent, frame, centre, PRAISE_TOP_Z);
            // The echo waits until the lower word has reached full size, appears at opacity 100 in
            // a zero-length fade, then doubles in size while vanishing. It ends 1.5 s after the
            // start, half a second after the lower word.
            runThenRemove(
                upper, PHENOMENAL_STEP,
                Sequence::create({FadeTo::create(0, ECHO_OPACITY),
                                  Spawn::create({FadeTo::create(ECHO_DURATION, 0),
                                                 ScaleTo::create(ECHO_DURATION, ECHO_SCALE)})}));
            break;
        }
        case Praise::None:
            break;
    }
}

void showHighscore(Node* parent, const Vec2& centre, float visibleWidth, float delay) {
    // Banner and word get the same delay and both run for one second, so they appear and vanish
    // together.
    showBanner(parent, centre.y, visibleWidth, delay);
    Sprite* text = textSprite(parent, HIGHSCORE_FRAME, centre - Vec2(0, RISE), PRAISE_Z);
    runThenRemove(text, delay, Spawn::create({fadeInOut(), rising()}));
}

}  // namespace tenten
