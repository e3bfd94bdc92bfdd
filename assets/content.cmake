# The puzzle data tree, the language files and the desktop's privacy notices are copied to the
# asset root as they are, so the game finds "tangramReg", "tangramaps/<world>_<map>.mdata",
# "en.json" and "privacy-en.html" there.
file(GLOB_RECURSE tc_data_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/data ${CMAKE_CURRENT_SOURCE_DIR}/data/*)
file(GLOB tc_lang_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}/lang ${CMAKE_CURRENT_SOURCE_DIR}/lang/*.json)
file(GLOB tc_page_paths CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pages/*.html)
set(tc_content_sources)
foreach(f IN LISTS tc_data_files)
  list(APPEND tc_content_sources ${CMAKE_CURRENT_SOURCE_DIR}/data/${f})
endforeach()
foreach(f IN LISTS tc_lang_files)
  list(APPEND tc_content_sources ${CMAKE_CURRENT_SOURCE_DIR}/lang/${f})
endforeach()
list(APPEND tc_content_sources ${tc_page_paths})
set(tc_data_copy)
if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/data)
  set(tc_data_copy COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_SOURCE_DIR}/data ${TC_ASSET_DIR})
endif()
set(tc_lang_copy)
if(tc_lang_files)
  list(TRANSFORM tc_lang_files PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/lang/ OUTPUT_VARIABLE tc_lang_paths)
  set(tc_lang_copy COMMAND ${CMAKE_COMMAND} -E copy ${tc_lang_paths} ${TC_ASSET_DIR})
endif()
set(tc_page_copy)
if(tc_page_paths)
  set(tc_page_copy COMMAND ${CMAKE_COMMAND} -E copy ${tc_page_paths} ${TC_ASSET_DIR})
endif()
# One copy step for the whole tree (it holds many small map files); it reruns when any changes.
# Ninja makes an output's folder itself, Make does not: both folders are made here.
set(tc_content_stamp ${CMAKE_BINARY_DIR}/asset-work/content.stamp)
add_custom_command(OUTPUT ${tc_content_stamp}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TC_ASSET_DIR} ${CMAKE_BINARY_DIR}/asset-work
  ${tc_data_copy}
  ${tc_lang_copy}
  ${tc_page_copy}
  COMMAND ${CMAKE_COMMAND} -E touch ${tc_content_stamp}
  DEPENDS ${tc_content_sources}
  COMMENT "Copying puzzle data, language files and pages" VERBATIM)
add_custom_target(assets_content DEPENDS ${tc_content_stamp})
add_dependencies(assets assets_content)
