# The browser build (Emscripten): WebGL 1 stands in for OpenGL ES 2, the libraries come from the
# prefix scripts/web builds (found through pkg-config and CMake packages there), and only the
# program is built: tests, benchmarks and asset tools run natively.
set(TC_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(TC_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(TC_BUILD_ASSETS OFF CACHE BOOL "" FORCE)
if(NOT TC_ASSET_DIR)
  message(FATAL_ERROR "the browser build needs TC_ASSET_DIR: the asset folder of a native build")
endif()

# The compiler brings WebGL's GLES2 headers and library of its own.
add_library(PkgConfig::GLES2 INTERFACE IMPORTED)
add_library(PkgConfig::EGL INTERFACE IMPORTED)

# Exceptions are caught in a few places (a failed thread start, an allocation on a worker);
# without this flag a throw would abort the page instead.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# RapidJSON is headers only; scripts/web puts Debian's copy in the prefix.
set(RapidJSON_FOUND TRUE)
set(RapidJSON_INCLUDE_DIRS ${TC_WEB_PREFIX}/include)
