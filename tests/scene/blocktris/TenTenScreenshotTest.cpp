// Renders the Blocktris screens in an offscreen GL window and writes them to
// <build>/blocktris-screens/ so a person can look at them. Skipped without a GL context.
#include <filesystem>

#include "TenTenSceneFixture.h"
#include "engine/platform/Screenshot.h"
#include "game/host/HostMethods.h"
#include "support/GlTestWindow.h"

namespace {

constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;

testsupport::GlTestWindow& glWindow() {
    return testsupport::glTestWindow("blocktris screens", WINDOW_WIDTH, WINDOW_HEIGHT);
}

}  // namespace

class TenTenScreenshotTest : public TenTenSceneTest {
protected:
    void SetUp() override {
        TenTenSceneTest::SetUp();
        if (!glWindow().sceneRenderer) GTEST_SKIP() << "no GL context";
        director->setFrameDrawer(glWindow().sceneRenderer.get());
        director->setFrameSize(
            engine::Size(glWindow().window->pixelWidth(), glWindow().window->pixelHeight()));
        director->setDesignResolutionSize(1080, 1920, engine::ResolutionPolicy::FIXED_WIDTH);
    }
    void TearDown() override {
        TenTenSceneTest::TearDown();
        director->setFrameDrawer(nullptr);
        director->setFrameSize(engine::Size(1080, 1920));
    }
    void shoot(const std::string& name) {
        engine::Director::markDirty();
        frames(1);
        const std::string dir = std::string(TC_BINARY_DIR) + "/blocktris-screens";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::Screenshot::saveFramebuffer(glWindow().window->pixelWidth(),
                                                        glWindow().window->pixelHeight(),
                                                        dir + "/" + name + ".png"));
    }
};

TEST_F(TenTenScreenshotTest, TutorialStepOne) {
    open(1);
    frames(50);
    shoot("tutorial-step1");
}

TEST_F(TenTenScreenshotTest, FourLineClearWithPraise) {
    open();
    board->clearMap();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 10; ++c)
            if (c != 6) fill(c, r);
    for (int c = 0; c < 9; ++c) fill(c, 8);
    fill(2, 9);
    game->addToScore(180);
    game->addSeq(4, 0, 0);
    frames(30);
    ASSERT_TRUE(drag(0, 6, 0));
    frames(24);
    shoot("clear-four-lines");
}

TEST_F(TenTenScreenshotTest, GameOverPanel) {
    db()->set1010Highscore(1500);
    db()->addExp(
        CollectionDB::expForLevel(0));  // level 1: the run's 12 experience stay below the next
    open();
    game->addToScore(1234);
    game->gameOver();
    frames(50);
    shoot("game-over");
}

TEST_F(TenTenScreenshotTest, LevelUpDialog) {
    open();
    game->addToScore(1000);
    game->gameOver();
    frames(120);
    shoot("level-up");
}

TEST_F(TenTenScreenshotTest, GiftBoxAndItsDialog) {
    host->setAnswers(host_method::kCanShowVideoOnBoard, {HostValue(true)});
    open();
    frames(75);
    shoot("gift-box");
    tap(game->getGiftItem());
    frames(70);
    shoot("gift-dialog");
}
