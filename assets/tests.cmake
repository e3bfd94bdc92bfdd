# The asset tests (tests/unit/assets -> unit_assets) decode PNGs with libpng. That target is
# made later, in tests/, so the link is added once the whole tree has been read.
function(tc_link_asset_tests)
  if(TARGET unit_assets)
    target_link_libraries(unit_assets PRIVATE png)
    add_dependencies(unit_assets artpack)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tc_link_asset_tests)
