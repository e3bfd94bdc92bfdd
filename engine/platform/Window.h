#pragma once
// The SDL2 window with its OpenGL ES 2.0 context, on a desktop (through EGL) or headless
// (SDL's offscreen driver, Mesa's software rasterizer). It turns window events into callbacks
// for the app: quit, background/foreground, resize, pointer and keys.
#include <functional>
#include <memory>
#include <string>

namespace engine {

/// Surface attributes the game asks for; the defaults are what it needs.
struct SurfaceAttributes {
    int redBits = 8, greenBits = 8, blueBits = 8, alphaBits = 8;
    int depthBits = 24;
    int stencilBits = 8;
    int multisamples = 0;
};

struct WindowConfig {
    std::string title = "Tangram3.16";
    int width = 540;        ///< window points
    int height = 960;       ///< window points
    bool headless = false;  ///< forces SDL's offscreen driver
    bool resizable = true;
    bool vsync = true;
    SurfaceAttributes surface;
};

enum class PointerPhase { DOWN, MOVE, UP, CANCEL };

/// A mouse button or finger event, in drawable pixels with y downward from the top-left.
struct PointerEvent {
    PointerPhase phase = PointerPhase::DOWN;
    int id = 0;  ///< 0 for the mouse, the finger id otherwise
    float x = 0;
    float y = 0;
};

enum class WindowKey { BACK, OTHER };

/// What the app is told; any callback may be left empty.
struct WindowCallbacks {
    std::function<void()> onQuit;                                   ///< the window was closed
    std::function<void()> onBackground;                             ///< minimised or hidden
    std::function<void()> onForeground;                             ///< restored after onBackground
    std::function<void(int pixelWidth, int pixelHeight)> onResize;  ///< drawable size changed
    std::function<void(const PointerEvent&)> onPointer;
    std::function<void(WindowKey key, bool pressed)> onKey;
};

class Window {
public:
    /// Opens the window and makes its GL context current; null (reason logged) on failure.
    static std::unique_ptr<Window> create(const WindowConfig& config);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void setCallbacks(WindowCallbacks callbacks) { callbacks_ = std::move(callbacks); }
    /// Handles every pending event through the callbacks; returns false once the window was closed.
    bool pollEvents();
    /// Sleeps until an event is pending or `timeoutMs` milliseconds have passed; the event is
    /// left for pollEvents(). Returns true when one is pending.
    bool waitEvents(int timeoutMs);
    /// Shows the frame just drawn.
    void swapBuffers();
    bool makeCurrent();

    /// Size of the drawable surface in pixels (larger than the window on high-density screens).
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    /// Size of the window in points.
    int width() const { return width_; }
    int height() const { return height_; }
    /// Pixels per window point.
    float pixelDensity() const;
    bool isHeadless() const { return headless_; }
    bool isInBackground() const { return background_; }
    /// The stencil bits the context really has (the game needs 8).
    int stencilBits() const { return stencilBits_; }
    /// Name of the GL renderer, e.g. "llvmpipe (...)".
    std::string glRendererName() const;

    /// Asks the window to resize (points); the resize callback follows.
    void setSize(int width, int height);

private:
    /// The SDL window and GL context, kept in Window.cpp so this header stays free of SDL.
    struct Handles;

    Window();
    bool init(const WindowConfig& config);
    void refreshSizes();
    void regrowOffscreen(int width, int height);
    void handleWindowEvent(const void* event);
    void enterBackground();
    void enterForeground();

    WindowCallbacks callbacks_;
    std::unique_ptr<Handles> handles_;
    int width_ = 0, height_ = 0;
    int pixelWidth_ = 0, pixelHeight_ = 0;
    int stencilBits_ = 0;
    bool headless_ = false;
    bool background_ = false;
    bool closed_ = false;
    /// The finger that drives the pointer (the first one down); others are ignored until it lifts.
    long long pointerFinger_ = NO_FINGER;
    static constexpr long long NO_FINGER = -1;
};

}  // namespace engine
