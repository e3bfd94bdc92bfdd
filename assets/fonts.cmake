# TrueType fonts go to <asset root>/fonts/ as they are; the bitmap fonts are baked from them.
file(GLOB tc_font_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fonts/*.ttf)
set(tc_font_outputs)
foreach(ttf IN LISTS tc_font_files)
  get_filename_component(name ${ttf} NAME)
  add_custom_command(OUTPUT ${TC_ASSET_DIR}/fonts/${name}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ttf} ${TC_ASSET_DIR}/fonts/${name}
    DEPENDS ${ttf} VERBATIM)
  list(APPEND tc_font_outputs ${TC_ASSET_DIR}/fonts/${name})
endforeach()

# name | font | pixel size | characters (the baker's own syntax: digits plus the listed extras)
set(tc_bitmap_fonts
  "till64|TitilliumWeb-Bold.ttf|64|0123456789.% "
  "quicks_bold_80_num|Quicksand_Bold.ttf|80|0123456789")
if(TARGET fontbake)
  foreach(spec IN LISTS tc_bitmap_fonts)
    string(REPLACE "|" ";" parts "${spec}")
    list(GET parts 0 name)
    list(GET parts 1 ttf)
    list(GET parts 2 size)
    list(GET parts 3 chars)
    add_custom_command(OUTPUT ${TC_ASSET_DIR}/${name}.fnt ${TC_ASSET_DIR}/${name}.png
      COMMAND fontbake ${CMAKE_CURRENT_SOURCE_DIR}/fonts/${ttf} ${size} "${chars}" ${TC_ASSET_DIR} ${name}
      DEPENDS fontbake ${CMAKE_CURRENT_SOURCE_DIR}/fonts/${ttf}
      COMMENT "Baking bitmap font ${name}.fnt" VERBATIM)
    list(APPEND tc_font_outputs ${TC_ASSET_DIR}/${name}.fnt ${TC_ASSET_DIR}/${name}.png)
  endforeach()
endif()
add_custom_target(assets_fonts DEPENDS ${tc_font_outputs})
add_dependencies(assets assets_fonts)
