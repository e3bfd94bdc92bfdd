#include <gtest/gtest.h>

#include "BlocktrisFixture.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/blocktris/TenTenTile.h"
#include "game/blocktris/TenTenTileClearAction.h"

using engine::Vec2;

class TileClearActionTest : public BlocktrisTest {};

// After 0.1 s of waiting the tile fades out over 0.3 s while it flies 86 up or shrinks to 0.2;
// it is gone once the whole 0.4 s have passed.
TEST_F(TileClearActionTest, WaitsThenFadesWhileItLeavesThenIsRemoved) {
    struct Case {
        const char* name;
        Vec2 offset;
        float shrinkTo;
        Vec2 halfway;
        float halfwayScale;
        Vec2 end;
        float endScale;
    };
    const Case cases[] = {
        {"flies up", Vec2(0, 86), 0, Vec2(100, 243), 1.0f, Vec2(100, 286), 1.0f},
        {"shrinks", Vec2(), 0.2f, Vec2(100, 200), 0.6f, Vec2(100, 200), 0.2f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<TenTenTile> tile(TenTenTile::create(0, TenTenTile::FADE_OPAQUE));
        ASSERT_NE(tile.get(), nullptr);
        tile->setPosition(100, 200);
        scene->addChild(tile.get());
        tile->runAction(TenTenTileClearAction::create(0.1f, 0.3f, c.offset, c.shrinkTo, false));
        frames(4);  // the starting tick and 0.05 s: still waiting
        EXPECT_EQ(tile->getPosition(), Vec2(100, 200));
        EXPECT_EQ(tile->getColorSprite()->getOpacity(), 255);
        frames(12);  // 0.25 s: half of the motion
        EXPECT_NEAR(tile->getPositionX(), c.halfway.x, 0.5f);
        EXPECT_NEAR(tile->getPositionY(), c.halfway.y, 0.5f);
        EXPECT_NEAR(tile->getScaleX(), c.halfwayScale, 0.01f);
        EXPECT_NEAR(tile->getColorSprite()->getOpacity(), 128, 2);
        EXPECT_NEAR(tile->getTextureSprite()->getOpacity(), 128, 2);
        EXPECT_NE(tile->getParent(), nullptr);
        frames(10);
        EXPECT_EQ(tile->getParent(), nullptr);
        EXPECT_EQ(tile->getPosition(), c.end);
        EXPECT_FLOAT_EQ(tile->getScaleX(), c.endScale);
        EXPECT_EQ(tile->getColorSprite()->getOpacity(), 0);
        EXPECT_EQ(tile->getTextureSprite()->getOpacity(), 0);
    }
}
