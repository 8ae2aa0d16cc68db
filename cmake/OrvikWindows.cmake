# Windows specifics of the build.

# Windows programs whose entry point is wmain or wWinMain (rather than main)
# link the C runtime's Unicode start-up code.
function(orvik_unicode_entry target)
  if(WIN32)
    target_link_options(${target} PRIVATE -municode)
  endif()
endfunction()

# Test programs of the cross build run under Wine, which shows the Linux root
# as drive Z:. A path of the build handed to such a program (a compile
# definition, say) needs the drive in front to count as absolute there:
#   ORVIK_FAKE_MAGICK="${ORVIK_TEST_ROOT}$<TARGET_FILE:fake_magick>"
# "/" separates on Windows as well. Empty on every other build.
if(WIN32 AND CMAKE_CROSSCOMPILING AND CMAKE_HOST_UNIX)
  set(ORVIK_TEST_ROOT "Z:")
else()
  set(ORVIK_TEST_ROOT "")
endif()

# The Windows ImageMagick 7 that end-to-end tests of the cross build run under
# Wine; scripts/fetch-imagemagick-windows.sh puts it there.
set(ORVIK_WINDOWS_IMAGEMAGICK_DIR "${PROJECT_SOURCE_DIR}/build/imagemagick-windows"
    CACHE PATH "Folder of the Windows magick.exe for tests under Wine")

# Puts that ImageMagick on the Windows search path of the given tests (Wine
# reads WINEPATH for it). Nothing on other builds, whose tests find the
# system's ImageMagick along PATH.
function(orvik_tests_use_windows_imagemagick)
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    set_property(TEST ${ARGN} APPEND PROPERTY ENVIRONMENT "WINEPATH=${ORVIK_TEST_ROOT}${ORVIK_WINDOWS_IMAGEMAGICK_DIR}")
  endif()
endfunction()
