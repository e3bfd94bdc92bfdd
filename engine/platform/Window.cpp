/*
 * Creates an SDL window with an OpenGL ES 2 context, visible or offscreen, and turns SDL's event
 * queue into calls on callbacks_. A caller gets a window from create(), then drives it by calling
 * pollEvents(), which hands window events to handleWindowEvent() and reports the rest itself.
 * Sizes are held both in window units and in pixels; refreshSizes() updates the two together, and
 * pointer positions and resize reports go out in pixels. The GL and size calls need the handles
 * that a successful init() leaves behind.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/platform/internal/GlCheck.h"

namespace engine {
namespace {
constexpr int GLES_MAJOR_VERSION = 2;
constexpr int GLES_MINOR_VERSION = 0;

// SDL reads these attributes when it creates the window and the context, so this has to run before
// both. They are requests, and the context may come back with other values. With multisamples at 4
// it asks for 1 buffer of 4 samples, with 0 for neither.
void requestSurface(const SurfaceAttributes& s) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, GLES_MAJOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, GLES_MINOR_VERSION);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, s.redBits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, s.greenBits);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, s.blueBits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, s.alphaBits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.stencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, s.multisamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, s.multisamples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

// Android's back key, and on a desktop the two keys players reach for to go back.
constexpr SDL_Keycode BACK_KEYS[] = {SDLK_AC_BACK, SDLK_ESCAPE, SDLK_BACKSPACE};

WindowKey keyOf(SDL_Keycode key) {
    for (SDL_Keycode back : BACK_KEYS) {
        if (key == back) {
            return WindowKey::BACK;
        }
    }
    return WindowKey::OTHER;
}
}  // namespace

// Owns the SDL objects and releases them in reverse order of creation: the context, then its
// window, then the video subsystem both depend on. Each step checks its own member, so an init()
// that stopped halfway is undone just as far as it got.
struct Window::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set only after SDL_InitSubSystem succeeds. SDL counts those calls, so a quit without a
    // matching start would take the subsystem from another user.
    bool ownsSdlVideo = false;

    ~Handles() {
        if (context) {
            SDL_GL_DeleteContext(context);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (ownsSdlVideo) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
    }
};

Window::Window() : handles_(std::make_unique<Handles>()) {}

Window::~Window() = default;

// When init() fails, the local pointer destroys the half-built window on return, which frees
// through Handles whatever was already created.
std::unique_ptr<Window> Window::create(const WindowConfig& config) {
    std::unique_ptr<Window> window(new Window());
    if (!window->init(config)) {
        return nullptr;
    }
    return window;
}

// The order matters: hints before SDL starts, surface attributes before the window, and a current
// context before the swap interval and the GL query. Each early return leaves the cleanup to
// Handles.
bool Window::init(const WindowConfig& config) {
    headless_ = config.headless;
    if (headless_) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // GLES on a desktop comes through EGL; without this hint X11 would try GLX.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        log(std::string("Window: cannot start SDL video: ") + SDL_GetError());
        return false;
    }
    handles_->ownsSdlVideo = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    // The offscreen driver can also be picked from outside, for example by SDL's environment
    // variable. Taking over headless_ here gives that run the hidden window, no vsync and the
    // offscreen way of resizing.
    if (driver && std::string(driver) == "offscreen") {
        headless_ = true;
    }

    requestSurface(config.surface);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.resizable) {
        flags |= SDL_WINDOW_RESIZABLE;
    }
    if (headless_) {
        flags |= SDL_WINDOW_HIDDEN;
    }
    handles_->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
    if (!handles_->window) {
        log(std::string("Window: cannot create the window: ") + SDL_GetError());
        return false;
    }
    handles_->context = SDL_GL_CreateContext(handles_->window);
    if (!handles_->context) {
        log(std::string("Window: no OpenGL ES 2 context: ") + SDL_GetError());
        return false;
    }
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
    // Headless frames are read back, never shown: waiting for a vertical blank would only slow CI.
    SDL_GL_SetSwapInterval(config.vsync && !headless_ ? 1 : 0);
    GLint stencil = 0;
    GL_CHECK(glGetIntegerv(GL_STENCIL_BITS, &stencil));
    stencilBits_ = stencil;
    // Too few stencil bits are only logged; the window is still usable, so init() goes on.
    if (stencilBits_ < config.surface.stencilBits) {
        log("Window: the context has " + std::to_string(stencilBits_) +
            " stencil bits; clipping may be wrong");
    }
    refreshSizes();
    return true;
}

// On a high-density screen an 800x600 window may have a 1600x1200 drawable. If SDL gives no
// positive drawable size, the window size stands in for it, which makes the density 1.
void Window::refreshSizes() {
    SDL_GetWindowSize(handles_->window, &width_, &height_);
    SDL_GL_GetDrawableSize(handles_->window, &pixelWidth_, &pixelHeight_);
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) {
        pixelWidth_ = width_;
        pixelHeight_ = height_;
    }
}

float Window::pixelDensity() const {
    return width_ > 0 ? static_cast<float>(pixelWidth_) / static_cast<float>(width_) : 1.0f;
}

std::string Window::glRendererName() const {
    const GLubyte* name = GL_CHECK_VALUE(glGetString(GL_RENDERER));
    return name ? reinterpret_cast<const char*>(name) : "";
}

bool Window::makeCurrent() { return SDL_GL_MakeCurrent(handles_->window, handles_->context) == 0; }

void Window::swapBuffers() { SDL_GL_SwapWindow(handles_->window); }

void Window::setSize(int width, int height) {
    if (headless_) {
        regrowOffscreen(width, height);
    } else {
        SDL_SetWindowSize(handles_->window, width, height);
    }
    // The old pixel size is kept so that onResize fires only on a real change. A size event that
    // SDL queues for the same change later finds the new size already stored and stays silent.
    int oldW = pixelWidth_, oldH = pixelHeight_;
    refreshSizes();
    // The offscreen driver sends no size event, so report the change here when it happened.
    if ((oldW != pixelWidth_ || oldH != pixelHeight_) && callbacks_.onResize) {
        callbacks_.onResize(pixelWidth_, pixelHeight_);
    }
}

void Window::regrowOffscreen(int width, int height) {
    // The offscreen driver makes a window's drawing surface once, at its first size; a window
    // made at the new size takes over the context, which keeps every texture and buffer.
    const Uint32 flags = SDL_GetWindowFlags(handles_->window);
    SDL_Window* grown =
        SDL_CreateWindow(SDL_GetWindowTitle(handles_->window), SDL_WINDOWPOS_CENTERED,
                         SDL_WINDOWPOS_CENTERED, width, height, flags);
    // The context moves to the new window before the old one is destroyed. If either step fails,
    // the old window is kept and made current again, so setSize() sees no change to report.
    if (grown && SDL_GL_MakeCurrent(grown, handles_->context) == 0) {
        SDL_DestroyWindow(handles_->window);
        handles_->window = grown;
        return;
    }
    if (grown) SDL_DestroyWindow(grown);
    SDL_GL_MakeCurrent(handles_->window, handles_->context);
    log(std::string("Window: cannot resize the offscreen surface: ") + SDL_GetError());
}

// Several SDL events can announce one switch, such as an app event and a minimize. The flag lets
// only the first of them reach onBackground, and enterForeground() mirrors this.
void Window::enterBackground() {
    if (background_) {
        return;
    }
    background_ = true;
    if (callbacks_.onBackground) {
        callbacks_.onBackground();
    }
}

void Window::enterForeground() {
    if (!background_) {
        return;
    }
    background_ = false;
    if (callbacks_.onForeground) {
        callbacks_.onForeground();
    }
}

void Window::handleWindowEvent(const void* raw) {
    const auto& e = *static_cast<const SDL_WindowEvent*>(raw);
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
            enterForeground();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED: {
            int oldW = pixelWidth_, oldH = pixelHeight_;
            refreshSizes();
            if ((oldW != pixelWidth_ || oldH != pixelHeight_) && callbacks_.onResize) {
                callbacks_.onResize(pixelWidth_, pixelHeight_);
            }
            break;
        }
        case SDL_WINDOWEVENT_CLOSE:
            // SDL follows the closing of its last window with SDL_QUIT; with closed_ set,
            // pollEvents() does not call onQuit a second time for it.
            closed_ = true;
            if (callbacks_.onQuit) {
                callbacks_.onQuit();
            }
            break;
        default:
            break;
    }
}

bool Window::waitEvents(int timeoutMs) {
    // Null: look without taking the event, so pollEvents() handles it as usual.
    return SDL_WaitEventTimeout(nullptr, timeoutMs > 0 ? timeoutMs : 0) == 1;
}

// Empties the whole queue, even after a close request, and returns false once the window has been
// closed.
bool Window::pollEvents() {
    SDL_Event event;
    const float density = pixelDensity();
    // Takes window units and reports pixels: at density 2, a press at (100, 50) arrives as (200,
    // 100).
    auto pointer = [&](PointerPhase phase, int id, float x, float y) {
        if (callbacks_.onPointer) {
            callbacks_.onPointer(PointerEvent{phase, id, x * density, y * density});
        }
    };
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                if (!closed_) {
                    closed_ = true;
                    if (callbacks_.onQuit) {
                        callbacks_.onQuit();
                    }
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                enterBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                enterForeground();
                break;
            case SDL_WINDOWEVENT:
                handleWindowEvent(&event.window);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    pointer(PointerPhase::DOWN, 0, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (event.button.button == SDL_BUTTON_LEFT &&
                    event.button.which != SDL_TOUCH_MOUSEID) {
                    pointer(PointerPhase::UP, 0, event.button.x, event.button.y);
                }
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so plain hovering reports
                // nothing.
                if ((event.motion.state & SDL_BUTTON_LMASK) &&
                    event.motion.which != SDL_TOUCH_MOUSEID) {
                    pointer(PointerPhase::MOVE, 0, event.motion.x, event.motion.y);
                }
                break;
            // Touch screens (phones, tablets, a browser on either): one finger acts as the
            // mouse. SDL also reports it as a mouse with SDL_TOUCH_MOUSEID, skipped above.
            case SDL_FINGERDOWN:
                // Fingers that SDL makes up from the mouse are already handled as the mouse.
                if (pointerFinger_ == NO_FINGER && event.tfinger.touchId != SDL_MOUSE_TOUCHID) {
                    // This finger now owns the pointer, and others are ignored until it lifts. SDL
                    // gives finger positions as fractions of the window, so 0.5 across an 800-unit
                    // width becomes 400 before the density is applied.
                    pointerFinger_ = event.tfinger.fingerId;
                    pointer(PointerPhase::DOWN, 0, event.tfinger.x * width_,
                            event.tfinger.y * height_);
                }
                break;
            case SDL_FINGERMOTION:
                if (event.tfinger.fingerId == pointerFinger_) {
                    pointer(PointerPhase::MOVE, 0, event.tfinger.x * width_,
                            event.tfinger.y * height_);
                }
                break;
            case SDL_FINGERUP:
                if (event.tfinger.fingerId == pointerFinger_) {
                    // A second finger still resting on the screen does not take over; the next
                    // pointer starts with a new touch.
                    pointerFinger_ = NO_FINGER;
                    pointer(PointerPhase::UP, 0, event.tfinger.x * width_,
                            event.tfinger.y * height_);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                // Auto-repeat is dropped, so a held key reports one press and one release.
                if (callbacks_.onKey && event.key.repeat == 0) {
                    callbacks_.onKey(keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
                }
                break;
            default:
                break;
        }
    }
    return !closed_;
}

}  // namespace engine
