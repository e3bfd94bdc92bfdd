/*
 * Drains the GL error queue after a call and logs what it finds, reading at most eight errors each
 * time. The return value tells the caller whether the queue was empty at the first read.
 */
#include "engine/platform/internal/GlCheck.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::gl {
namespace {
// A lost context keeps returning errors; bound the loop so a broken driver cannot hang us.
constexpr int MAX_ERRORS_PER_CHECK = 8;

const char* errorName(GLenum error) {
    switch (error) {
        case GL_INVALID_ENUM:
            return "GL_INVALID_ENUM";
        case GL_INVALID_VALUE:
            return "GL_INVALID_VALUE";
        case GL_INVALID_OPERATION:
            return "GL_INVALID_OPERATION";
        case GL_OUT_OF_MEMORY:
            return "GL_OUT_OF_MEMORY";
        case GL_INVALID_FRAMEBUFFER_OPERATION:
            return "GL_INVALID_FRAMEBUFFER_OPERATION";
        default:
            return "unknown GL error";
    }
}
}  // namespace

bool checkErrors(const char* call, const char* file, int line) {
    bool clean = true;
    for (int i = 0; i < MAX_ERRORS_PER_CHECK; ++i) {
        GLenum error = glGetError();
        if (error == GL_NO_ERROR) {
            break;
        }
        clean = false;
        std::string where = std::string(file) + ":" + std::to_string(line);
        // The key joins place and error code: a call that fails every frame logs one line, while a
        // different error at the same place still gets its own.
        logOnce("gl:" + where + ":" + std::to_string(error),
                std::string("GL error ") + errorName(error) + " in " + call + " at " + where);
    }
    return clean;
}

}  // namespace engine::gl
