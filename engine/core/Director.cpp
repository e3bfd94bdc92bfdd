/*
 * Switches scenes, decides whether a frame must be drawn, and maps pixels to design units through
 * one scale and one centred rectangle. A resize or a new design size recomputes both at once,
 * while the area scenes lay out for stays put as long as a scene runs. replaceScene only parks a
 * retained scene in nextScene_, and step swaps it in at fixed points of the frame. The static
 * redraw flag links the two halves: changes raise it, and step clears it when it draws.
 */
#include "engine/core/Director.h"

#include <algorithm>
#include <limits>

#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"

namespace engine {

bool Director::s_needsRedraw = true;

Director* Director::getInstance() {
    static Director* director = new Director();  // lives for the whole process
    return director;
}

Director::Director() { updateVisibleArea(); }

void Director::setFrameSize(const Size& pixels) {
    // Refuses an empty surface, because viewScale_ would become 0 under some policies and the
    // divisions in updateVisibleArea would give infinite sizes.
    if (pixels.width <= 0 || pixels.height <= 0) return;
    frameSize_ = pixels;
    updateVisibleArea();
}

void Director::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    if (width <= 0 || height <= 0) return;
    designSize_ = Size(width, height);
    policy_ = policy;
    updateVisibleArea();
}

// Derives the scale first, then the visible area and the whole surface in design units. Example
// for FIXED_WIDTH, design 1080x1920, frame 540x1170: the scale is 0.5, the frame spans 1080x2340
// units, and the origin is (0, -210), so 210 extra units show below and above the design.
void Director::updateVisibleArea() {
    const float byWidth = frameSize_.width / designSize_.width;
    const float byHeight = frameSize_.height / designSize_.height;
    switch (policy_) {
        case ResolutionPolicy::FIXED_HEIGHT:
            viewScale_ = byHeight;
            break;
        case ResolutionPolicy::FIXED_WIDTH:
            viewScale_ = byWidth;
            break;
        case ResolutionPolicy::SHOW_ALL:
            viewScale_ = std::min(byWidth, byHeight);
            break;
    }
    const Size frameInUnits(frameSize_.width / viewScale_, frameSize_.height / viewScale_);
    windowVisibleSize_ = policy_ == ResolutionPolicy::SHOW_ALL ? designSize_ : frameInUnits;
    // The visible area is centred on the design area, so a point at the design centre is
    // always the screen centre.
    windowVisibleOrigin_ = Vec2((designSize_.width - windowVisibleSize_.width) * 0.5f,
                                (designSize_.height - windowVisibleSize_.height) * 0.5f);
    // With no scene laid out yet there is nothing to keep.
    if (!runningScene_) useLayoutArea(getWindowVisibleArea());
    frameWorld_ = Rect(Vec2((designSize_.width - frameInUnits.width) * 0.5f,
                            (designSize_.height - frameInUnits.height) * 0.5f),
                       frameInUnits);
    markDirty();
}

Rect Director::beginSceneLayout() {
    useLayoutArea(getWindowVisibleArea());
    return getWindowVisibleArea();
}

// Sets only what getVisibleSize and getVisibleOrigin report; the windowVisible pair keeps
// following the window.
void Director::useLayoutArea(const Rect& area) {
    visibleSize_ = area.size;
    visibleOrigin_ = area.origin;
}

Vec2 Director::convertToGL(const Vec2& pixel) const {
    // Pixel y runs downward, so it is subtracted from the frame height before scaling. In the
    // 540x1170 case, pixel (0, 0) becomes (0, 2130), the top-left corner.
    return {frameWorld_.origin.x + pixel.x / viewScale_,
            frameWorld_.origin.y + (frameSize_.height - pixel.y) / viewScale_};
}

Vec2 Director::convertToUI(const Vec2& world) const {
    return {(world.x - frameWorld_.origin.x) * viewScale_,
            frameSize_.height - (world.y - frameWorld_.origin.y) * viewScale_};
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (runningScene_ == nullptr && nextScene_ == nullptr) {
        nextScene_ = scene;
        nextScene_->retain();
        applyNextScene();
        return;
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // Asking again for the scene already pending must not retain it twice. Otherwise the newest
    // request wins, and the one it displaces is released without ever being entered.
    if (!scene || scene == nextScene_) return;
    scene->retain();
    if (nextScene_) nextScene_->release();
    nextScene_ = scene;
}

void Director::applyNextScene() {
    Scene* next = nextScene_;
    // Cleared before any lifecycle call, so a replaceScene made inside one of them is kept as a
    // fresh request.
    nextScene_ = nullptr;
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
    const bool nextIsTransition = dynamic_cast<TransitionScene*>(next) != nullptr;
    // A transition takes over the lifecycle calls of the scenes it joins.
    if (runningScene_ && !nextIsTransition) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
    }
    // Gives up the reference taken in replaceScene or runWithScene; the reference held for next
    // passes over to runningScene_.
    if (runningScene_) runningScene_->release();
    runningScene_ = next;
    // The scene that now runs may have been made before a later one was: answer its own area.
    if (runningScene_ && runningScene_->getLayoutArea().size.width > 0 &&
        runningScene_->getLayoutArea().size.height > 0) {
        useLayoutArea(runningScene_->getLayoutArea());
    }
    if (!runningIsTransition && runningScene_) {
        runningScene_->onEnter();
        runningScene_->onEnterTransitionDidFinish();
    }
    markDirty();
}

// A pending scene was never entered, so it is just released, while the running one gets its full
// exit sequence first.
void Director::reset() {
    if (nextScene_) {
        nextScene_->release();
        nextScene_ = nullptr;
    }
    if (runningScene_) {
        runningScene_->onExitTransitionDidStart();
        runningScene_->onExit();
        runningScene_->cleanup();
        runningScene_->release();
        runningScene_ = nullptr;
    }
    useLayoutArea(getWindowVisibleArea());
    eventDispatcher_.setEnabled(true);
    AutoreleasePool::instance().drain();
    endRequested_ = false;
    animating_ = true;
    markDirty();
}

double Director::secondsUntilFrameNeeded() const {
    if (!animating_) {
        return std::numeric_limits<double>::infinity();  // step() does nothing until restarted
    }
    // Actions of nodes that are off the scene or paused count too: cheap to be safe.
    if (nextScene_ || (s_needsRedraw && drawer_ && runningScene_) ||
        actionManager_.actionCount() > 0 || scheduler_.hasPerFrameUpdates()) {
        return 0.0;
    }
    return static_cast<double>(scheduler_.secondsUntilNextTimer());
}

void Director::step(float dt) {
    lastFrameDrawn_ = false;
    if (!animating_) return;
    // Takes a switch asked for between frames; the second check below takes one asked for by a
    // timer or action, so the new scene is drawn in this same frame.
    if (nextScene_) applyNextScene();
    scheduler_.update(dt);
    actionManager_.update(dt);
    if (nextScene_) applyNextScene();
    if (s_needsRedraw && drawer_ && runningScene_) {
        // Lowered before drawing, so a change raised during the draw still causes another frame.
        s_needsRedraw = false;
        drawer_->drawScene(runningScene_);
        lastFrameDrawn_ = true;
        ++drawnFrames_;
    }
    // Drained last, so autoreleased objects made during the frame live until it ends.
    AutoreleasePool::instance().drain();
    ++frameCount_;
}

}  // namespace engine
