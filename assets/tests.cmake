# The asset tests (tests/unit/assets -> unit_assets) decode PNGs with libpng, decode the effects
# with SDL_mixer and re-run the MP3 encoder. That target is made later, in tests/, so both are added once the tree has been read.
function(tc_link_asset_tests)
  if(TARGET unit_assets)
    target_link_libraries(unit_assets PRIVATE png PkgConfig::SDL2 PkgConfig::SDL2_MIXER)
    get_property(lame GLOBAL PROPERTY TC_LAME_COMMAND)
    target_compile_definitions(unit_assets PRIVATE TC_LAME_COMMAND="${lame}")
    add_dependencies(unit_assets artpack)
  endif()
endfunction()
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL tc_link_asset_tests)
