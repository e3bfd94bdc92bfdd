/*
 * Builds the experience bar as a full-width colour strip and shows progress by scaling it
 * horizontally. The start scale comes from the caller's figures, while the end scale is read from
 * the shared store, so the reward must be stored before addBar() runs.
 */
#include "game/ui/LevelEndPanelExperience.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ColorLayer.h"
#include "game/progress/CollectionDB.h"

namespace {
float share(int part, int whole) {
    // 30 of 120 gives 0.25 and 150 of 120 is held at 1; a need of 0 or less counts as full and
    // avoids the division.
    return whole > 0 ? std::clamp(static_cast<float>(part) / static_cast<float>(whole), 0.0f, 1.0f)
                     : 1.0f;
}
}  // namespace

float LevelEndPanelExperience::progress(const CollectionDB* db) {
    return share(db->getPlayerExp(), db->getNextLevelExp());
}

engine::ColorLayer* LevelEndPanelExperience::addBar(engine::Node* panel, int tag, int expBefore,
                                                    int needBefore, bool levelRose,
                                                    const std::function<void()>& onLevelFilled) {
    engine::ColorLayer* bar =
        engine::ColorLayer::create(BAR_COLOUR, BAR_SIZE.width, BAR_SIZE.height);
    // Anchored on the left, so scaling moves only the right end.
    bar->setAnchorPoint(engine::Vec2::ANCHOR_BOTTOM_LEFT);
    bar->setPosition(BAR_AT);
    bar->setScaleX(share(expBefore, needBefore));
    panel->addChild(bar, BAR_Z, tag);
    if (!levelRose) {
        const float to = progress(CollectionDB::sharedDB());
        bar->runAction(engine::Sequence::create(
            {engine::DelayTime::create(FILL_DELAY), engine::ScaleTo::create(FILL_TIME, to, 1)}));
        return bar;
    }
    // The callback is captured by value because it runs long after addBar() has returned, and an
    // empty one is skipped since calling it would throw.
    bar->runAction(engine::Sequence::create({engine::DelayTime::create(FILL_DELAY),
                                             engine::ScaleTo::create(FILL_UP_TIME, 1, 1),
                                             engine::CallFunc::create([onLevelFilled] {
                                                 if (onLevelFilled) {
                                                     onLevelFilled();
                                                 }
                                             })}));
    return bar;
}
