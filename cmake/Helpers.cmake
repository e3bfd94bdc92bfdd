# Warnings for our own code only.
function(tc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A library from every .cpp under the given folders; folders are picked up by glob so that
# adding a source file needs no edit here. An empty library gets a stub so it still links.
function(tc_glob_library target)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_stub.cpp)
    file(WRITE ${stub} "// empty library\n")
    set(sources ${stub})
  endif()
  add_library(${target} STATIC ${sources})
  tc_warnings(${target})
endfunction()

# Sanitizer builds keep loaded libraries (see app/sanitizer) so leak reports can be read.
function(tc_sanitizer_support target)
  if(TC_SANITIZE)
    target_sources(${target} PRIVATE ${CMAKE_SOURCE_DIR}/app/sanitizer/KeepLibrariesLoaded.cpp)
  endif()
endfunction()
