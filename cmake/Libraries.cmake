find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(Boost 1.81 REQUIRED COMPONENTS json)
# The option parser is compiled into the programs, and its licence asks for its notice in every
# copy of them.
find_file(CLI11_COPYRIGHT copyright PATHS /usr/share/doc/libcli11-dev NO_DEFAULT_PATH REQUIRED)
configure_file(${CLI11_COPYRIGHT} ${CMAKE_BINARY_DIR}/generated/licences/CLI11.txt COPYONLY)

pkg_check_modules(PLATFORM_LIBRARIES REQUIRED IMPORTED_TARGET
  sdl2 SDL2_image freetype2 harfbuzz libutf8proc openal vorbisfile ogg theoradec libcrypto
  dbus-1)
# libcurl is loaded at its first request, so only its headers are needed here.
pkg_check_modules(CURL_HEADERS REQUIRED libcurl)
