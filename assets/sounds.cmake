# Sound effects: tools/sfx synthesizes WAVs into the build tree, Debian's lame encodes them to MP3
# at the asset root. lame's output is byte-stable for equal input, so nothing encoded is committed.
set(TC_SOUND_NAMES buttonPress levelStart levelSuccess levelUp buttonBack placePipe 1010gameOver
  1010placeStone 1010stonePop 1010Text1 1010Text2)
find_program(TC_LAME lame REQUIRED)
set(tc_lame_flags --quiet -m m -b 128)
# the asset tests re-encode one effect with the same command to check the bytes are stable
string(REPLACE ";" " " tc_lame_command "${TC_LAME};${tc_lame_flags}")
set_property(GLOBAL PROPERTY TC_LAME_COMMAND "${tc_lame_command}")
set(tc_wav_dir ${CMAKE_BINARY_DIR}/asset-work/wav)
set(tc_wavs)
foreach(name IN LISTS TC_SOUND_NAMES)
  list(APPEND tc_wavs ${tc_wav_dir}/${name}.wav)
endforeach()
add_custom_command(OUTPUT ${tc_wavs}
  COMMAND sfx ${tc_wav_dir}
  DEPENDS sfx
  COMMENT "Synthesizing sound effects" VERBATIM)
set(tc_mp3s)
foreach(name IN LISTS TC_SOUND_NAMES)
  add_custom_command(OUTPUT ${TC_ASSET_DIR}/${name}.mp3
    COMMAND ${TC_LAME} ${tc_lame_flags} ${tc_wav_dir}/${name}.wav ${TC_ASSET_DIR}/${name}.mp3
    DEPENDS ${tc_wav_dir}/${name}.wav
    VERBATIM)
  list(APPEND tc_mp3s ${TC_ASSET_DIR}/${name}.mp3)
endforeach()
add_custom_target(assets_sounds DEPENDS ${tc_mp3s})
add_dependencies(assets assets_sounds)
