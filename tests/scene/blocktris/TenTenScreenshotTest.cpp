// Renders the Blocktris screens in an offscreen GL window and writes them to
// <build>/blocktris-screens/ so a person can look at them; each must come out as a drawn
// screen (the backdrop's colour and many others), not a blank frame. Skipped without GL.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>

#include "TenTenSceneFixture.h"
#include "engine/platform/Screenshot.h"
#include "game/host/HostMethods.h"
#include "support/GlTestWindow.h"

namespace {

constexpr int WINDOW_WIDTH = 540;
constexpr int WINDOW_HEIGHT = 960;
// A drawn screen: board, slots, bars and labels give far more colours than this.
constexpr std::size_t MIN_COLOURS = 64;
// The screen's backdrop colour shows between the slots and the board.
constexpr uint8_t BACKDROP[] = {183, 171, 161};
constexpr int COLOUR_TOLERANCE = 6;

// Distinct colours of the image, and whether one pixel near the backdrop colour is among them.
std::size_t colourCount(const engine::Image& image, bool& backdropSeen) {
    std::set<uint32_t> colours;
    backdropSeen = false;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        const uint8_t* p = &image.rgba[i];
        colours.insert(static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2]);
        bool near = true;
        for (int k = 0; k < 3; ++k) {
            near = near && std::abs(p[k] - BACKDROP[k]) <= COLOUR_TOLERANCE;
        }
        backdropSeen = backdropSeen || near;
    }
    return colours.size();
}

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
        const int width = glWindow().window->pixelWidth();
        const int height = glWindow().window->pixelHeight();
        EXPECT_TRUE(engine::Screenshot::saveFramebuffer(width, height, dir + "/" + name + ".png"));
        const engine::Image image = engine::Screenshot::readFramebuffer(0, 0, width, height);
        ASSERT_FALSE(image.empty()) << name;
        bool backdropSeen = false;
        EXPECT_GE(colourCount(image, backdropSeen), MIN_COLOURS) << name << ": a blank frame";
        EXPECT_TRUE(backdropSeen) << name << ": the screen's backdrop does not show";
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
    host->setAnswers(host_method::CAN_SHOW_VIDEO_ON_BOARD, {HostValue(true)});
    open();
    frames(75);
    shoot("gift-box");
    tap(game->getGiftItem());
    frames(70);
    shoot("gift-dialog");
}
