# The desktop icon: assets/icon/tangram-collection.svg (written by tools/artpack/gen) rasterized by
# tools/artpack at the icon theme's sizes into ${TC_ICON_DIR}/<side>x<side>/apps/, for
# `cmake --install`. It is no game data, so it stays out of the asset root.
set(tc_icon_svg ${CMAKE_CURRENT_SOURCE_DIR}/icon/tangram-collection.svg)
set(tc_icon_outputs)
foreach(side IN LISTS TC_ICON_SIDES)
  set(png ${TC_ICON_DIR}/${side}x${side}/apps/${TC_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND artpack icon ${tc_icon_svg} ${png} ${side}
    DEPENDS artpack ${tc_icon_svg}
    COMMENT "Rasterizing the ${side} px icon" VERBATIM)
  list(APPEND tc_icon_outputs ${png})
endforeach()
add_custom_target(assets_icon DEPENDS ${tc_icon_outputs})
add_dependencies(assets assets_icon)
