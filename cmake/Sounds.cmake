# The `sounds` target renders assets/Audio into Audio/ of the build folder.
if(SOUNDS_FROM)
  # Sounds do not depend on the compiler's flags, so a second build borrows the first one's.
  file(CREATE_LINK ${SOUNDS_FROM}/Audio ${CMAKE_BINARY_DIR}/Audio SYMBOLIC)
  return()
endif()

find_file(SOUND_FONT TimGM6mb.sf2 PATHS /usr/share/sounds/sf2 REQUIRED)
set(render ${CMAKE_SOURCE_DIR}/scripts/render-sound)
set(assets ${CMAKE_SOURCE_DIR}/assets)

file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${assets} ${assets}/Audio/*.abc ${assets}/Audio/*.sox)
foreach(source ${sources})
  cmake_path(REPLACE_EXTENSION source .wav OUTPUT_VARIABLE sound)
  add_custom_command(OUTPUT ${sound}
                     COMMAND ${render} ${assets}/${source} ${sound} ${SOUND_FONT}
                     DEPENDS ${render} ${assets}/${source}
                     VERBATIM)
  list(APPEND sounds ${sound})
endforeach()
add_custom_target(sounds ALL DEPENDS ${sounds})
