// What the player sees of a map: rendered offscreen through GL with the shipped art, written
// as a PNG for a person to look at, and checked at a few pixels.
#include <filesystem>

#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/tangram/TangramPhysicsOverlay.h"
#include "support/GlTestWindow.h"
#include "tests/unit/tangram/TangramTestSupport.h"

namespace {

constexpr int kPicture = 900;
const engine::Color4F BACKDROP(183 / 255.0f, 171 / 255.0f, 161 / 255.0f, 1.0f);

engine::Renderer* glRenderer() {
    return testsupport::glTestWindow("tangram look", kPicture, kPicture).renderer.get();
}

class TangramLookTest : public tangramtest::TangramTest {
protected:
    void SetUp() override {
        TangramTest::SetUp();
        if (!glRenderer()) GTEST_SKIP() << "no GL context";
        engine::FileUtils::getInstance()->setSearchPaths({tangramtest::FIXTURES, TC_ASSET_DIR});
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(
            "mtangram-0001-default.plist");
    }

    // Draws `root` into a picture of kPicture pixels and saves it for inspection.
    engine::Image picture(engine::Node* root, const std::string& name) {
        engine::RenderTexture* target = engine::RenderTexture::create(kPicture, kPicture);
        target->beginWithClear(BACKDROP.r, BACKDROP.g, BACKDROP.b, 1);
        target->visitNode(root);
        target->end();
        const std::string dir = std::string(TC_BINARY_DIR) + "/tangram-look";
        std::filesystem::create_directories(dir);
        target->saveToFile(dir + "/" + name + ".png");
        return target->readPixels();
    }

    // Pixel at picture point (x, y), y upward.
    static const uint8_t* at(const engine::Image& image, int x, int y) {
        return &image.rgba[(static_cast<std::size_t>(kPicture - 1 - y) * kPicture + x) * 4];
    }
};

TEST_F(TangramLookTest, HalfSolvedMapWithTrayAndOverlay) {
    std::srand(11);
    ASSERT_EQ(load("offset"), TangramMap::LOAD_OK);
    engine::RefPtr<engine::Node> root(engine::Node::create());
    root->setContentSize(engine::Size(kPicture, kPicture));
    const float mapScale = 2.0f;
    map->setScale(mapScale);
    map->setPosition(kPicture / 2.0f, kPicture * 0.62f);
    root->addChild(map, 3);
    engine::Node* tray = engine::Node::create();
    root->addChild(tray, 4);
    engine::Node* borders = engine::Node::create();
    tray->addChild(borders, 0);
    float x = 60;
    for (TangramTile* t : map->tiles) {
        t->setScale(0.8f);
        t->setPosition(x, 40);
        t->setTraySlot(engine::Rect(x, 40, 160, 160));
        x += 260;
        tray->addChild(t, 3);
        t->addTileBordersToNode(borders, mapScale);
    }
    map->makeMapBorder();
    TangramPhysicsOverlay* overlay = TangramPhysicsOverlay::create(map);
    root->addChild(overlay, TangramPhysicsOverlay::kOverlayZ);
    overlay->redraw();
    const engine::Image before = picture(root.get(), "offset-tray");
    ASSERT_FALSE(before.rgba.empty());
    // The movable piece waits in the tray as a flat shape of its own colour.
    const uint8_t* flat = at(before, 60 + 30, 40 + 120);
    const engine::Color3B trayColour = pieceColours(piece(7)->getColourIndex()).start;
    EXPECT_NEAR(flat[0], trayColour.r, 12);
    EXPECT_NEAR(flat[1], trayColour.g, 12);
    EXPECT_NEAR(flat[2], trayColour.b, 12);

    ASSERT_TRUE(dropAtSolution(piece(7)));
    overlay->redraw();
    const engine::Image after = picture(root.get(), "offset-solved");
    // Inside the silhouette's top-left half the placed piece now shows instead of the backdrop.
    const uint8_t* onMap = at(after, kPicture / 2 - 120, static_cast<int>(kPicture * 0.62f) + 120);
    EXPECT_FALSE(std::abs(onMap[0] - 183) < 8 && std::abs(onMap[1] - 171) < 8) << "backdrop shows";

    // Held one cell too low, the piece overlaps the fixed piece and crosses the bottom edge:
    // the overlay shows that ray red.
    piece(7)->resetPosition(false);
    const int index = piece(7)->getBoardIndex();
    EXPECT_TRUE(board().overlapsPlaced(index, 0, 1));
    EXPECT_FALSE(board().insideOutline(index));
    overlay->redraw();
    const engine::Image refused = picture(root.get(), "offset-overlay-refused");
    const int bottomEdgeY = static_cast<int>(kPicture * 0.62f) - 192;
    const uint8_t* ray = at(refused, kPicture / 2, bottomEdgeY);
    EXPECT_GT(ray[0], 200);
    EXPECT_LT(ray[1], 80);
}

TEST_F(TangramLookTest, ShippedMapAllPlaced) {
    if (!std::filesystem::exists(std::string(TC_ASSET_DIR) + "/tangramaps/Square18_7.mdata")) {
        GTEST_SKIP() << "no shipped maps";
    }
    std::srand(5);
    TangramDB::destroyInstance();
    std::unique_ptr<TangramWorld> world = TangramWorld::createWorld("Square18");
    TangramDB::getInstance()->appendWorld(std::move(world));
    map->setName("7");
    ASSERT_EQ(map->loadData("Square18", 2), 0);
    engine::RefPtr<engine::Node> root(engine::Node::create());
    const float mapScale = kPicture * 0.9f / map->getContentSize().width;
    map->setScale(mapScale);
    map->setPosition(kPicture / 2.0f, kPicture / 2.0f);
    root->addChild(map, 3);
    for (TangramTile* t : map->tiles) {
        root->addChild(t, 3);
        ASSERT_TRUE(dropAtSolution(t));
        t->recalcPos();  // a drag would have scaled the image to the map on pick-up
    }
    map->makeMapBorder();
    const engine::Image image = picture(root.get(), "square18-7-solved");
    ASSERT_FALSE(image.rgba.empty());
    EXPECT_TRUE(board().solved());
}

}  // namespace
