#pragma once
// The application object: the first game code that runs. It fixes the frame rate and the
// design resolution, tells a first start from a returning one, opens the progress store,
// loads sounds and sprite sheets and shows the first scene; it pauses and resumes the engine
// when the application leaves and returns to the screen.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Math.h"
#include "engine/platform/Window.h"

class AppShell {
public:
    /// The drawing surface's own name; the desktop window shows the game's title instead.
    static constexpr const char* SURFACE_NAME = "Tangram3.16";
    static constexpr float FRAME_INTERVAL = 1.0f / 60.0f;
    static constexpr float DESIGN_WIDTH = 1080.0f;
    static constexpr float DESIGN_HEIGHT = 1920.0f;
    /// Screens whose longer side is at most this many times the shorter are laid out by height.
    static constexpr float ASPECT_RATIO_THRESHOLD = 1.4f;
    static constexpr const char* VERSION_KEY = "c.kv.tangram.version";
    static constexpr const char* LOADER_KEY = "quorlloader";
    static constexpr float LOADER_INTERVAL = 1.0f;
    /// Timer that uploads prefetched sheets: every frame on the loader's layer until all are
    /// up, once on the first scene for those it did not draw.
    static constexpr const char* SHEET_UPLOAD_KEY = "sheetupload";
    /// Seconds after the first scene is shown (a zero delay would run before its first frame).
    static constexpr float SHEET_UPLOAD_DELAY = 0.1f;

    /// Drawing-surface attributes the game needs (asked for before launch).
    static engine::SurfaceAttributes surfaceAttributes();
    /// The layout rule for a surface of `pixels`: by height on tablet-like screens, the whole
    /// design area on landscape ones.
    static engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& pixels);
    /// Sets the frame size and the design resolution for a surface of `pixels`.
    static void applyDesignResolution(const engine::Size& pixels);
    /// Fixes the random seed instead of the time (tests and scripts).
    static void setRandomSeedOverride(unsigned int seed);

    /// Launch: runs the start-up sequence; the surface already exists (the front end made it).
    bool applicationDidFinishLaunching();
    /// The application went to the background: stop frames, then pause audio.
    void applicationDidEnterBackground();
    /// The application is back: restart frames, then resume audio.
    void applicationWillEnterForeground();
    /// The program ends normally: nothing is left to resume; shuts the audio down.
    ~AppShell();

    /// Preloads the sound effects and the sheets' frames in the start-up's order (later sheets
    /// may reuse frame names of earlier ones); also for screens opened without the start-up.
    static void loadSoundsAndSheetFrames();
    /// The sprite sheets' files (frame index, then texture), in loading order.
    static std::vector<std::string> spriteSheetFiles();

    bool isLoaderDone() const { return loaderDone; }
    /// Number of times sheets and sounds were loaded (tests check it is exactly once).
    int assetLoadCount() const { return assetLoads_; }

private:
    void loadSoundsAndSheets();
    /// Polls the host in the loader scene's first frame, then every LOADER_INTERVAL.
    void scheduleFirstLoaderPoll(engine::Node* loaderLayer);
    /// Starts decoding the sheets' pixels on worker threads where frames are drawn.
    static void prefetchSheetPixels();
    /// Every frame on the loader's layer: uploads the sheets whose decode is done, then stops.
    void uploadSheetsWhenDecoded(engine::Node* loaderLayer);
    /// Uploads, shortly after `scene` first shows, the prefetched sheets it did not draw.
    static void uploadSheetsAfterFirstFrame(engine::Node* scene);
    void onLoaderTick(float dt);

    bool loaderDone = false;
    int assetLoads_ = 0;
};
