# A build can read the saves of an earlier one only if both have the same key and vector.
set(QUILLET_SAVE_KEY "inkwell-Heron-42-paper-Lantern-7" CACHE STRING
    "The key of the save files: 32 ASCII characters")
set(QUILLET_SAVE_VECTOR "7305918264407153" CACHE STRING
    "The initialisation vector of the save files: 16 digits")
set(QUILLET_GEOLOCATION_HOST "" CACHE STRING
    "The host that is asked for the player's region, unless a remote value names an endpoint")

function(quillet_check_setting name length characters)
  string(LENGTH "${${name}}" actual)
  if(NOT actual EQUAL length OR NOT "${${name}}" MATCHES "^[${characters}]*$")
    message(FATAL_ERROR "${name} must be ${length} characters out of [${characters}]")
  endif()
endfunction()
quillet_check_setting(QUILLET_SAVE_KEY 32 " -~")
quillet_check_setting(QUILLET_SAVE_VECTOR 16 "0-9")

# A header rather than definitions, so that the values show in no command line.
set(QUILLET_GENERATED_HEADERS ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in
               ${QUILLET_GENERATED_HEADERS}/BuildSettings.h @ONLY)
