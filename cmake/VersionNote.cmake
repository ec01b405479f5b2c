# Stamps the product version into a target as an ELF note (section ".note.ferrolyt.version"),
# the counterpart of a Windows version block: Verze() reads it back from the file.
set(FERROLYT_VERSION_NOTE_SOURCE "${CMAKE_BINARY_DIR}/generated/product_version_note.c")
configure_file("${CMAKE_SOURCE_DIR}/cmake/product_version_note.c.in" "${FERROLYT_VERSION_NOTE_SOURCE}" @ONLY)

function(ferrolyt_stamp_version target)
  target_sources(${target} PRIVATE "${FERROLYT_VERSION_NOTE_SOURCE}")
endfunction()

# The version as Verze() writes it: "%d.%02d.%02d.%02d".
function(ferrolyt_two_digits value out)
  if(value LESS 10)
    set(${out} "0${value}" PARENT_SCOPE)
  else()
    set(${out} "${value}" PARENT_SCOPE)
  endif()
endfunction()
ferrolyt_two_digits(${PROJECT_VERSION_MINOR} _minor)
ferrolyt_two_digits(${PROJECT_VERSION_PATCH} _patch)
ferrolyt_two_digits(${PROJECT_VERSION_TWEAK} _tweak)
set(FERROLYT_VERSION_TEXT "${PROJECT_VERSION_MAJOR}.${_minor}.${_patch}.${_tweak}")
