# `cmake --install <build> [--prefix DIR]`: the program in bin/, its data in
# share/tangram-collection/ (found from the program, so the whole prefix may move), and what a
# desktop lists it by: the menu entry, the icon in the hicolor theme and the AppStream metainfo.
install(TARGETS tangram-collection RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TC_BUILD_ASSETS)
  # The asset root is also the build folder of assets/: CMake's own files there are no data.
  install(DIRECTORY ${TC_ASSET_DIR}/ DESTINATION ${TC_INSTALL_DATA_DIR}
    PATTERN CMakeFiles EXCLUDE
    PATTERN cmake_install.cmake EXCLUDE
    PATTERN CTestTestfile.cmake EXCLUDE
    PATTERN Makefile EXCLUDE)
  # The fonts' licence travels with them.
  file(GLOB tc_font_licences ${CMAKE_SOURCE_DIR}/assets/fonts/OFL-*.txt)
  install(FILES ${tc_font_licences} DESTINATION ${TC_INSTALL_DATA_DIR}/fonts)
  foreach(side IN LISTS TC_ICON_SIDES)
    install(FILES ${TC_ICON_DIR}/${side}x${side}/apps/${TC_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${side}x${side}/apps)
  endforeach()
  install(FILES ${CMAKE_SOURCE_DIR}/assets/icon/tangram-collection.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${TC_APP_ID}.svg)
endif()
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/${TC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/app/desktop/${TC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
