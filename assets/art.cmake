# Sprite sheets and whole-file images rasterized from assets/art/*/ by tools/artpack.
# Every folder of assets/art is one sheet named after it, except "images", whose SVGs become
# one PNG each. Images drawn with repeating wrap are checked for power-of-two sides.
set(TC_ART_DIR ${CMAKE_CURRENT_SOURCE_DIR}/art)
set(TC_REPEATING_IMAGES BGTopStretchY)
set(tc_art_outputs)
set(tc_contact_inputs)

file(GLOB tc_art_folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${TC_ART_DIR}/*)
foreach(folder IN LISTS tc_art_folders)
  if(NOT IS_DIRECTORY ${folder})
    continue()
  endif()
  get_filename_component(sheet ${folder} NAME)
  file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
  if(sheet STREQUAL "images")
    foreach(svg IN LISTS svgs)
      get_filename_component(stem ${svg} NAME_WE)
      set(png ${TC_ASSET_DIR}/${stem}.png)
      set(flags)
      if(stem IN_LIST TC_REPEATING_IMAGES)
        set(flags --pot)
      endif()
      add_custom_command(OUTPUT ${png}
        COMMAND artpack image ${svg} ${png} ${flags}
        DEPENDS artpack ${svg}
        COMMENT "Rasterizing ${stem}.png" VERBATIM)
      list(APPEND tc_art_outputs ${png})
      list(APPEND tc_contact_inputs ${png})
    endforeach()
  else()
    set(outputs ${TC_ASSET_DIR}/${sheet}.png ${TC_ASSET_DIR}/${sheet}.plist)
    add_custom_command(OUTPUT ${outputs}
      COMMAND artpack sheet ${folder} ${TC_ASSET_DIR} ${sheet}
      DEPENDS artpack ${svgs}
      COMMENT "Packing sprite sheet ${sheet}" VERBATIM)
    list(APPEND tc_art_outputs ${outputs})
    list(APPEND tc_contact_inputs ${TC_ASSET_DIR}/${sheet}.plist)
  endif()
endforeach()

add_custom_target(assets_art DEPENDS ${tc_art_outputs})
add_dependencies(assets assets_art)

# Review picture of every frame, loose image and bitmap-font page:
#   cmake --build <build> --target contact-sheet
list(APPEND tc_contact_inputs ${TC_ASSET_DIR}/till64.png ${TC_ASSET_DIR}/quicks_bold_80_num.png)
add_custom_target(contact-sheet
  COMMAND artpack contact ${CMAKE_BINARY_DIR}/contact-sheet.png ${CMAKE_CURRENT_SOURCE_DIR}/fonts/TitilliumWeb-Bold.ttf ${tc_contact_inputs}
  COMMENT "Drawing ${CMAKE_BINARY_DIR}/contact-sheet.png" VERBATIM)
add_dependencies(contact-sheet assets artpack)
