/* What the window system, SDL and the GL driver cost any program: opens the game's window and
 * context (1080x1920 unless given, RGBA 8/8/8/8, depth 24, stencil 8, GLES 2 through EGL),
 * compiles one textured shader, presents a cleared frame twice (clock readings for
 * scripts/bench-startup), then draws three frames with a texture as big as a sheet, or 1x1, and
 * reports the peak resident set (scripts/bench-gl-baseline). Given SECONDS, it then stays open
 * that long, idle until the mouse moves and redrawing the whole window at each move (what a
 * drag costs a program that draws everything for every move, scripts/bench-window).
 *
 * Usage: gl_floor HEADLESS(0|1) SHEET_TEXTURE(0|1) [WIDTH HEIGHT [SECONDS]]
 * Prints: floor entered_main_ns=... video_ns=... window_ns=... context_ns=... shaders_ns=...
 *         first_present_ns=... later_present_ns=... maxrss_kb=... redraws=...
 */
#include <GLES2/gl2.h>
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>

static long long ns(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

static GLuint shader(GLenum type, const char* text) {
    GLuint s = glCreateShader(type);
    glShaderSource(s, 1, &text, NULL);
    glCompileShader(s);
    return s;
}

static void upload(int sheet) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    if (sheet) {
        size_t bytes = 2048u * 1024u * 4u;
        unsigned char* pixels = malloc(bytes);
        for (size_t i = 0; i < bytes; ++i) pixels[i] = (unsigned char)(i * 7);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2048, 1024, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
        free(pixels);
    } else {
        unsigned char white[4] = {255, 255, 255, 255};
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    }
}

int main(int argc, char** argv) {
    long long entered = ns();
    int headless = argc > 1 && strcmp(argv[1], "1") == 0;
    int sheet = argc > 2 && strcmp(argv[2], "1") == 0;
    int width = argc > 4 ? atoi(argv[3]) : 1080;
    int height = argc > 4 ? atoi(argv[4]) : 1920;
    double seconds = argc > 5 ? atof(argv[5]) : 0.0;
    if (width <= 0 || height <= 0) return 1;
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    long long video = ns();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (headless ? SDL_WINDOW_HIDDEN : 0);
    SDL_Window* w = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
    if (!w) return 2;
    long long window = ns();
    SDL_GLContext c = SDL_GL_CreateContext(w);
    if (!c) return 3;
    SDL_GL_MakeCurrent(w, c);
    SDL_GL_SetSwapInterval(1);
    long long context = ns();
    GLuint p = glCreateProgram();
    glAttachShader(p, shader(GL_VERTEX_SHADER,
                             "attribute vec2 a_pos; attribute vec2 a_uv; varying vec2 v_uv;"
                             "void main() { v_uv = a_uv; gl_Position = vec4(a_pos, 0.0, 1.0); }"));
    glAttachShader(p, shader(GL_FRAGMENT_SHADER,
                             "precision mediump float; uniform sampler2D u_tex; varying vec2 v_uv;"
                             "void main() { gl_FragColor = texture2D(u_tex, v_uv); }"));
    glBindAttribLocation(p, 0, "a_pos");
    glBindAttribLocation(p, 1, "a_uv");
    glLinkProgram(p);
    glUseProgram(p);
    long long shaders = ns();
    glClearColor(0.96f, 0.91f, 0.79f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w); /* the first present: what the loader scene costs */
    long long first = ns();
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(w); /* a later present, as the title's */
    long long later = ns();

    upload(sheet);
    static const float quad[] = {-1, -1, 0, 1, 1, -1, 1, 1, -1, 1, 0, 0, 1, 1, 1, 0};
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 16, quad);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 16, quad + 2);
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int frame = 0; frame < 3; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
        }
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(w);
    }
    glFinish();
    long redraws = 0;
    for (long long end = ns() + (long long)(seconds * 1e9); ns() < end;) {
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, 50)) continue;
        int moved = e.type == SDL_MOUSEMOTION;
        while (SDL_PollEvent(&e)) moved = moved || e.type == SDL_MOUSEMOTION;
        if (!moved) continue;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        SDL_GL_SwapWindow(w);
        ++redraws;
    }
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    printf(
        "floor entered_main_ns=%lld video_ns=%lld window_ns=%lld context_ns=%lld shaders_ns=%lld "
        "first_present_ns=%lld later_present_ns=%lld maxrss_kb=%ld redraws=%ld\n",
        entered, video, window, context, shaders, first, later, usage.ru_maxrss, redraws);
    return 0;
}
