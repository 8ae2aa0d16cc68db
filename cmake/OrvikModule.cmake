# Each module folder holds its sources and, next to them, their unit tests.
# The file name alone decides where a file is compiled:
#
#   foo.cpp, foo_windows.cpp       portable: compiled on every build. A
#                                  "_windows" or "_posix" part names the rules
#                                  a file implements (Windows program search,
#                                  MSVCRT quoting), which are pure code and
#                                  tested everywhere.
#   foo-posix.cpp, foo-win32.cpp   platform files: compiled only on that
#                                  platform ("-" and the platform's name).
#   foo_test.cpp                   unit test, every build.
#   foo-posix_test.cpp, foo-win32_test.cpp
#                                  unit test, that platform only.
#   main.cpp, main-<platform>.cpp  a program's entry point: left to the
#                                  folder's own add_executable().
#
# Any other "-" suffix stops the configuration, so that a misnamed platform
# file cannot slip into every build unnoticed.
#
# orvik_module() builds the folder's library from the sources that belong to
# the target platform, and its test binary from the *_test.cpp files.
function(orvik_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file IN LISTS sources)
    get_filename_component(file_name ${file} NAME)
    if(file_name MATCHES "-" AND NOT file_name MATCHES "^[a-z0-9_]+-(posix|win32)(_test)?\\.cpp$")
      message(FATAL_ERROR "${file}: a platform file is named foo-posix.cpp or foo-win32.cpp "
                          "(a portable file takes \"_\", as in foo_windows.cpp); see cmake/OrvikModule.cmake")
    endif()
  endforeach()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} "")
  list(FILTER tests EXCLUDE REGEX "-${ORVIK_OTHER_SUFFIX}_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "-${ORVIK_OTHER_SUFFIX}\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main(-[a-z0-9]+)?\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  if(ORVIK_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPENDS} orvik_gtest_main)
    add_test(NAME ${name} COMMAND ${name}_tests)
  endif()
endfunction()
