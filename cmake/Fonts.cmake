# The game finds its typeface among its other assets.
foreach(weight Medium Bold ExtraBold)
  set(font Mplus2-${weight}.otf)
  find_file(FONT_${weight} ${font} PATHS /usr/share/fonts/opentype/mplus REQUIRED)
  configure_file(${FONT_${weight}} ${CMAKE_BINARY_DIR}/generated/fonts/${font} COPYONLY)
endforeach()
