# The game finds its typeface among its other assets. Its licence travels beside it, as the package
# that supplies it ships the two together.
foreach(weight Medium Bold ExtraBold)
  set(font Mplus2-${weight}.otf)
  find_file(FONT_${weight} ${font} PATHS /usr/share/fonts/opentype/mplus REQUIRED)
  configure_file(${FONT_${weight}} ${CMAKE_BINARY_DIR}/generated/fonts/${font} COPYONLY)
endforeach()
find_file(FONT_COPYRIGHT copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH REQUIRED)
configure_file(${FONT_COPYRIGHT} ${CMAKE_BINARY_DIR}/generated/fonts/COPYRIGHT.txt COPYONLY)
# The copyright file points to the GPL text of the package's own files on the machine that built it;
# the text goes along, since the machine that plays may not have it.
find_file(FONT_PACKAGING_LICENCE GPL-2 PATHS /usr/share/common-licenses NO_DEFAULT_PATH REQUIRED)
configure_file(${FONT_PACKAGING_LICENCE} ${CMAKE_BINARY_DIR}/generated/fonts/GPL-2.txt COPYONLY)

