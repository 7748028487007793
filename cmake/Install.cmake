# The programs look for assets/ and generated/ beside themselves, then in ../share/quillet.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS quillet DESTINATION bin)
# With them go the licences of the word lists (in assets/levels), of the typeface (in
# generated/fonts), each beside what it covers, and of the option parser compiled into the program
# (in generated/licences).
install(DIRECTORY assets ${CMAKE_BINARY_DIR}/generated DESTINATION share/quillet
        PATTERN art EXCLUDE PATTERN *.h EXCLUDE)
install(FILES ${CMAKE_BINARY_DIR}/generated/icon.png RENAME quillet.png
        DESTINATION share/icons/hicolor/256x256/apps)

# The entry names the program by its whole path, as the prefix need not be on the desktop's PATH.
# Only the installing itself knows the prefix.
install(CODE "
  get_filename_component(prefix \"\${CMAKE_INSTALL_PREFIX}\" ABSOLUTE)
  configure_file(\"${CMAKE_CURRENT_LIST_DIR}/quillet.desktop.in\"
                 \"${CMAKE_BINARY_DIR}/quillet.desktop\" @ONLY)")
install(FILES ${CMAKE_BINARY_DIR}/quillet.desktop DESTINATION share/applications)
