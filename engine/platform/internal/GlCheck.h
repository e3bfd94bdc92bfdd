#pragma once
// Internal to the GL back end (engine/platform and engine/render .cpp files only): includes the
// GLES2 headers, so no public engine header may include this one.
// GL_CHECK wraps every GL call; in debug builds it reports any GL error with the call's file
// and line, once per place, so a broken call is found without a GPU debugger.
#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace engine::gl {

/// Reads and reports every pending GL error for `call` made at `file`:`line`; false if any.
bool checkErrors(const char* call, const char* file, int line);

/// Runs a GL call that returns a value, checks for errors, and hands the value back.
template <typename Call>
auto checkedValue(Call&& call, const char* text, const char* file, int line) {
    auto value = call();
    checkErrors(text, file, line);
    return value;
}

}  // namespace engine::gl

#ifndef NDEBUG
#define GL_CHECK(call)                                        \
    do {                                                      \
        call;                                                 \
        ::engine::gl::checkErrors(#call, __FILE__, __LINE__); \
    } while (0)
/// The same for calls whose result is used: `GLuint id = GL_CHECK_VALUE(glCreateProgram());`
#define GL_CHECK_VALUE(call) \
    ::engine::gl::checkedValue([&] { return call; }, #call, __FILE__, __LINE__)
#else
#define GL_CHECK(call) \
    do {               \
        call;          \
    } while (0)
#define GL_CHECK_VALUE(call) (call)
#endif
