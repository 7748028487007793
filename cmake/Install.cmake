# The programs look for assets/ and generated/ beside themselves, then in ../share/quillet.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)

install(TARGETS quillet DESTINATION bin)
install(DIRECTORY assets ${CMAKE_BINARY_DIR}/generated DESTINATION share/quillet
        PATTERN art EXCLUDE)
install(FILES cmake/quillet.desktop DESTINATION share/applications)
install(FILES ${CMAKE_BINARY_DIR}/generated/icon.png RENAME quillet.png
        DESTINATION share/icons/hicolor/256x256/apps)
