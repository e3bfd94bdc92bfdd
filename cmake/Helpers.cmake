# Warnings for our own code only.
function(tc_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
endfunction()

# A library from every .cpp under the given folders; folders are picked up by glob so that
# adding a source file needs no edit here. Files after EXCLUDE (full paths) belong to another
# library. An empty library gets a stub so it still links.
function(tc_glob_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "EXCLUDE")
  set(sources)
  foreach(dir IN LISTS arg_UNPARSED_ARGUMENTS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(arg_EXCLUDE)
    list(REMOVE_ITEM sources ${arg_EXCLUDE})
  endif()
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
