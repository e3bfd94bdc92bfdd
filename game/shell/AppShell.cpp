#include "game/shell/AppShell.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Audio.h"
#include "engine/platform/Settings.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "game/host/ZelInterface.h"
#include "game/progress/CollectionDB.h"
#include "game/progress/GameInProgress.h"
#include "game/shell/GameResume.h"
#include "game/shell/SceneFlowTable.h"
#include "game/shell/TangramRegisterView.h"
#include "game/ui/QuorlConsent.h"
#include "game/ui/SceneFlow.h"

namespace {

std::optional<unsigned int> g_seedOverride;

struct SpriteSheet {
    const char* plist;
    const char* image;
    // Its pictures are never shown larger than design size, so a smaller window needs less
    // of its detail. The Tangram sheet's pieces grow with small maps.
    bool storedAtViewScale;
};

// Loaded in this order at every start: later sheets may reuse frame names of earlier ones.
constexpr SpriteSheet SPRITE_SHEETS[] = {
    {"col_title-0001-default.plist", "col_title-0001-default.png", true},
    {"interface-0001-default.plist", "interface-0001-default.png", true},
    {"mtangram-0001-default.plist", "mtangram-0001-default.png", false},
};

engine::Texture* sheetTexture(const SpriteSheet& sheet) {
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheet.image);
    if (texture) {
        texture->setStoredAtViewScale(sheet.storedAtViewScale);
    }
    return texture;
}

}  // namespace

engine::SurfaceAttributes AppShell::surfaceAttributes() {
    engine::SurfaceAttributes a;
    a.redBits = a.greenBits = a.blueBits = a.alphaBits = 8;
    a.depthBits = 24;
    a.stencilBits = 8;
    a.multisamples = 0;
    return a;
}

engine::ResolutionPolicy AppShell::resolutionPolicyFor(const engine::Size& pixels) {
    const float longer = std::max(pixels.width, pixels.height);
    const float shorter = std::min(pixels.width, pixels.height);
    if (shorter <= 0.0f) return engine::ResolutionPolicy::FIXED_WIDTH;
    // The screens are portrait: a landscape window (a desktop) shows the whole design area with
    // margins at the sides, instead of a thin strip of it or a layout stretched sideways.
    if (pixels.width > pixels.height) return engine::ResolutionPolicy::SHOW_ALL;
    return longer / shorter <= ASPECT_RATIO_THRESHOLD ? engine::ResolutionPolicy::FIXED_HEIGHT
                                                      : engine::ResolutionPolicy::FIXED_WIDTH;
}

void AppShell::applyDesignResolution(const engine::Size& pixels) {
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(pixels);
    director->setDesignResolutionSize(DESIGN_WIDTH, DESIGN_HEIGHT, resolutionPolicyFor(pixels));
}

void AppShell::setRandomSeedOverride(unsigned int seed) { g_seedOverride = seed; }

std::vector<std::string> AppShell::spriteSheetFiles() {
    std::vector<std::string> files;
    for (const auto& sheet : SPRITE_SHEETS) {
        files.emplace_back(sheet.plist);
        files.emplace_back(sheet.image);
    }
    return files;
}

bool AppShell::applicationDidFinishLaunching() {
    fillSceneFlow();
    connectPuzzleRegister();
    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(FRAME_INTERVAL);
    applyDesignResolution(director->getFrameSize());

    const int version = engine::Settings::getInstance()->getIntegerForKey(VERSION_KEY, 0);
    // The store reads the register and builds the catalogue while it is created; it must see
    // the version only afterwards.
    CollectionDB* db = CollectionDB::sharedDB();
    db->storedVersion = version;

    std::srand(g_seedOverride ? *g_seedOverride : static_cast<unsigned int>(std::time(nullptr)));
    engine::Texture::setDefaultPixelFormat(engine::PixelFormat::RGBA8888);

    if (version == 0) {
        loadSoundsAndSheets();
        engine::Scene* consent = QuorlConsent::createScene();
        uploadSheetsAfterFirstFrame(consent);
        director->runWithScene(consent);
        return true;
    }
    // The sheets' pixels decode on worker threads while the loader polls the host, so the title
    // needs only their upload. Their frames are still loaded by the loader tick.
    prefetchSheetPixels();
    engine::Scene* loaderScene = engine::Scene::create();
    engine::Layer* loaderLayer = engine::Layer::create();
    loaderScene->addChild(loaderLayer);
    director->runWithScene(loaderScene);
    loaderDone = false;
    scheduleFirstLoaderPoll(loaderLayer);
    uploadSheetsWhenDecoded(loaderLayer);
    return true;
}

void AppShell::scheduleFirstLoaderPoll(engine::Node* loaderLayer) {
    // A host that is ready at once (the desktop's) must not leave the player a second of empty
    // screen: the first poll runs in the first frame, later ones once a second.
    loaderLayer->scheduleOnce(
        [this, loaderLayer](float dt) {
            onLoaderTick(dt);
            if (!loaderDone) {
                loaderLayer->schedule([this](float later) { onLoaderTick(later); }, LOADER_INTERVAL,
                                      LOADER_KEY);
            }
        },
        0.0f, LOADER_KEY);
}

void AppShell::onLoaderTick(float) {
    if (loaderDone) return;
    if (!ZelInterface::isConInitDone()) return;  // the host is polled again a second later
    loadSoundsAndSheets();
    loaderDone = true;
    // A game the process was killed in comes back as it was; otherwise the title.
    engine::Scene* first = GameResume::sceneToResume();
    if (!first) {
        first = SceneFlow::create(SceneFlow::Screen::TITLE_GAME_LIST);
    }
    uploadSheetsAfterFirstFrame(first);
    engine::Director::getInstance()->replaceScene(first);
}

void AppShell::prefetchSheetPixels() {
    // Only where frames are drawn: headless scripts and logic tests never need the pixels.
    if (!engine::Director::getInstance()->getFrameDrawer() || !engine::Texture::canUpload()) {
        return;
    }
    for (const auto& sheet : SPRITE_SHEETS) {
        if (engine::Texture* texture = sheetTexture(sheet)) {
            texture->prefetchPixels();  // one worker thread per sheet
        }
    }
}

void AppShell::loadSoundsAndSheets() {
    prefetchSheetPixels();  // no effect when already decoding
    loadSoundsAndSheetFrames();
    ++assetLoads_;
}

void AppShell::loadSoundsAndSheetFrames() {
    CollectionDB::preloadSounds();
    for (const auto& sheet : SPRITE_SHEETS) {
        sheetTexture(sheet);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet.plist, sheet.image);
    }
}

void AppShell::uploadSheetsWhenDecoded(engine::Node* loaderLayer) {
    // The main thread has nothing else to do while the loader waits: each sheet goes up as
    // soon as its decode is done, which leaves the loader tick less to do. Once the tick has
    // run, the title's first frame and uploadSheetsAfterFirstFrame take over.
    loaderLayer->schedule(
        [this, loaderLayer](float) {
            bool waiting = false;
            for (const auto& sheet : SPRITE_SHEETS) {
                engine::Texture* texture =
                    engine::TextureCache::getInstance()->getTextureForKey(sheet.image);
                if (!loaderDone && texture && texture->isPrefetchReady()) {
                    texture->uploadNow();
                }
                waiting = waiting || (texture && texture->isPrefetching());
            }
            if (!waiting || loaderDone) {
                loaderLayer->unschedule(SHEET_UPLOAD_KEY);
            }
        },
        SHEET_UPLOAD_KEY);
}

void AppShell::uploadSheetsAfterFirstFrame(engine::Node* scene) {
    // The first frame uploads the sheets it draws. One it does not draw (the game screens'
    // interface sheet) goes up on the next frame: left to its first use it would wait in CPU
    // memory until a scene transition, beside that transition's full-screen targets.
    scene->scheduleOnce(
        [](float) {
            for (const auto& sheet : SPRITE_SHEETS) {
                engine::Texture* texture =
                    engine::TextureCache::getInstance()->getTextureForKey(sheet.image);
                if (texture && texture->isPrefetching()) {
                    texture->uploadNow();  // frees its CPU copy
                }
            }
        },
        SHEET_UPLOAD_DELAY, SHEET_UPLOAD_KEY);
}

void AppShell::applicationDidEnterBackground() {
    // A finger down when the screen was left never lifts for us: whatever it held goes back.
    engine::Director::getInstance()->getEventDispatcher()->cancelAllTouches();
    engine::Director::getInstance()->stopAnimation();
    engine::Audio::getInstance()->pauseAll();
}

void AppShell::applicationWillEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::Audio::getInstance()->resumeAll();
}

AppShell::~AppShell() {
    // Only a killed process comes back to its game: a normal end leaves nothing to resume.
    GameInProgress::clear();
    engine::Audio::getInstance()->end();
}
