#pragma once
// Owns the clock, the running scene, the scheduler, the action manager and the event
// dispatcher, and the mapping from window pixels to design units. step(dt) runs one frame:
// scene switch, timers, actions, then drawing (only when something changed).
#include <cstdint>
#include <memory>

#include "engine/actions/ActionManager.h"
#include "engine/core/Math.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

class Scene;

/// Draws a scene into the current frame; the render layer provides it.
class FrameDrawer {
public:
    virtual ~FrameDrawer() = default;
    virtual void drawScene(Scene* scene) = 0;
};

enum class ResolutionPolicy {
    /// The whole design height fills the screen height; the visible width follows the aspect.
    FIXED_HEIGHT,
    /// The whole design width fills the screen width; the visible height follows the aspect.
    FIXED_WIDTH,
    /// The whole design area is shown as large as fits, centred; the rest of the surface is
    /// margin that no layout uses (a portrait game in a landscape window).
    SHOW_ALL,
};

class Director {
public:
    static Director* getInstance();

    // --- surface and design resolution -----------------------------------------------------
    /// Size of the drawing surface in pixels.
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return frameSize_; }
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    /// The design size (1080 by 1920 for the game).
    const Size& getWinSize() const { return designSize_; }
    /// The part of the design space on screen that the scenes lay out for, and its bottom-left
    /// corner. A window resized while a scene runs keeps these until a new scene is made, so
    /// what the scene builds later agrees with what it built first (and with its letterbox).
    const Size& getVisibleSize() const { return visibleSize_; }
    const Vec2& getVisibleOrigin() const { return visibleOrigin_; }
    /// The area the window shows now; the next scene made lays out for it.
    Rect getWindowVisibleArea() const { return Rect(windowVisibleOrigin_, windowVisibleSize_); }
    /// A scene being made takes the window's present area as its own; returns that area.
    Rect beginSceneLayout();
    /// Pixels per design unit.
    float getViewScale() const { return viewScale_; }
    /// The world rectangle that fills the whole surface: the visible area, plus the margins
    /// of SHOW_ALL.
    const Rect& getFrameWorldRect() const { return frameWorld_; }
    /// Window pixel (origin top-left, y down) to world point (design units, y up).
    Vec2 convertToGL(const Vec2& pixel) const;
    /// World point to window pixel.
    Vec2 convertToUI(const Vec2& world) const;

    // --- scenes -----------------------------------------------------------------------------
    /// Starts with `scene` (at once when nothing runs yet).
    void runWithScene(Scene* scene);
    /// Switches to `scene` (a TransitionScene for an animated change) at the next frame.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene_; }
    Scene* getNextScene() const { return nextScene_; }
    /// Ends and releases the running scene and every pending one (tests, shut-down).
    void reset();

    // --- the clock --------------------------------------------------------------------------
    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }
    void stopAnimation() { animating_ = false; }
    void startAnimation() { animating_ = true; }
    bool isAnimating() const { return animating_; }
    /// Runs one frame of `dt` seconds; does nothing while the animation is stopped.
    void step(float dt);
    /// Seconds of game time before a frame must run so the screen stays right: 0 while
    /// anything moves (actions, per-frame updates, a scene switch, a redraw not yet made),
    /// else until the next timer is due; infinity when only input can change anything.
    /// Timers that poll every frame do not count: the loop may run them at a slower idle rate.
    double secondsUntilFrameNeeded() const;
    uint64_t getFrameCount() const { return frameCount_; }
    /// Asks the program to end after this frame ("Close App?" answered yes).
    void end() { endRequested_ = true; }
    bool isEndRequested() const { return endRequested_; }

    // --- drawing ----------------------------------------------------------------------------
    void setFrameDrawer(FrameDrawer* drawer) { drawer_ = drawer; }
    FrameDrawer* getFrameDrawer() const { return drawer_; }
    /// Raised by every change that alters what is on screen.
    static void markDirty() { s_needsRedraw = true; }
    static bool needsRedraw() { return s_needsRedraw; }
    /// True when the last step drew (and so presented) a frame.
    bool lastFrameDrawn() const { return lastFrameDrawn_; }
    uint64_t getDrawnFrameCount() const { return drawnFrames_; }

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }

private:
    Director();
    void updateVisibleArea();
    void applyNextScene();
    void useLayoutArea(const Rect& area);

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    Scene* runningScene_ = nullptr;
    Scene* nextScene_ = nullptr;
    FrameDrawer* drawer_ = nullptr;
    Size frameSize_{1080, 1920};
    Size designSize_{1080, 1920};
    Size visibleSize_{1080, 1920};  // the layout area
    Vec2 visibleOrigin_;
    Size windowVisibleSize_{1080, 1920};
    Vec2 windowVisibleOrigin_;
    Rect frameWorld_{0, 0, 1080, 1920};
    float viewScale_ = 1.0f;
    ResolutionPolicy policy_ = ResolutionPolicy::FIXED_WIDTH;
    double animationInterval_ = 1.0 / 60.0;
    bool animating_ = true;
    bool endRequested_ = false;
    bool lastFrameDrawn_ = false;
    uint64_t frameCount_ = 0;
    uint64_t drawnFrames_ = 0;
    static bool s_needsRedraw;
};

}  // namespace engine
