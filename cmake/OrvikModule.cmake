# Each module folder holds its sources and, next to them, their unit tests.
# The file name alone decides where a file is compiled:
#
#   foo.cpp, windows_foo.cpp       portable: compiled on every build. A
#                                  leading "windows_" or "posix_" names the
#                                  rules a file implements (Windows program
#                                  search, MSVCRT quoting), which are pure
#                                  code and tested everywhere.
#   foo-posix.cpp, foo-win32.cpp   platform files: compiled only on that
#                                  platform ("-" and the platform's name).
#   foo_test.cpp                   unit test, every build.
#   foo-posix_test.cpp, foo-win32_test.cpp
#                                  unit test, that platform only.
#   main.cpp, main-<platform>.cpp  a program's entry point: left to the
#                                  folder's own add_executable().
#
# Any other "-" suffix stops the configuration, so that a misnamed platform
# file cannot slip into every build unnoticed; so does a portable name that
# ends in a platform's name after "_" ("_posix", "_win32", "_windows",
# "_linux"), one character away from a platform file's.
#
# orvik_module(<library> [DEPENDS <targets>...] [TEST_DEPENDS <targets>...]
#              [PLATFORM_LIBRARY <library>])
# builds the folder's library from the sources that belong to the target
# platform, and its test binary <library>_tests (test <library>) from the
# *_test.cpp files. With PLATFORM_LIBRARY the platform files make a second
# library of that name on top of the first (only where there are any), so
# that the portable library stays the same on every build; the unit tests
# link the portable library only.
#
# The floors: a folder's files include only headers of their own folder and
# of the modules named in DEPENDS (a test also of those in TEST_DEPENDS), as
# "<folder>/<header>". DEPENDS is the whole list, not reached through other
# modules: a module that includes pipeline/ and converter/ names both. The
# build checks every .h and .cpp file of the folder, those of the other
# platform too (cmake/check_includes.cmake), before it compiles the library.
function(orvik_module name)
  cmake_parse_arguments(ARG "" "PLATFORM_LIBRARY" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  foreach(file IN LISTS sources)
    get_filename_component(file_name ${file} NAME)
    if(file_name MATCHES "-" AND NOT file_name MATCHES "^[a-z0-9_]+-(posix|win32)(_test)?\\.cpp$")
      message(FATAL_ERROR "${file}: a platform file is named foo-posix.cpp or foo-win32.cpp "
                          "(a portable file of one platform's rules starts with its name, as in "
                          "windows_foo.cpp); see cmake/OrvikModule.cmake")
    endif()
    if(file_name MATCHES "_(posix|win32|windows|linux)(_test)?\\.cpp$")
      message(FATAL_ERROR "${file}: a platform's name ends no portable file's name: a platform file takes "
                          "\"-\" (foo-posix.cpp, foo-win32.cpp), a portable one starts with the name "
                          "(windows_foo.cpp); see cmake/OrvikModule.cmake")
    endif()
  endforeach()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} "")
  list(FILTER tests EXCLUDE REGEX "-${ORVIK_OTHER_SUFFIX}_test\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "-${ORVIK_OTHER_SUFFIX}\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "/main(-[a-z0-9]+)?\\.cpp$")
  set(platform_sources ${sources})
  if(ARG_PLATFORM_LIBRARY)
    list(FILTER sources EXCLUDE REGEX "-${ORVIK_PLATFORM_SUFFIX}\\.cpp$")
    list(FILTER platform_sources INCLUDE REGEX "-${ORVIK_PLATFORM_SUFFIX}\\.cpp$")
  endif()
  orvik_check_includes(${name} DEPENDS ${ARG_DEPENDS} TEST_DEPENDS ${ARG_TEST_DEPENDS})
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  add_dependencies(${name} ${name}_includes)
  if(ARG_PLATFORM_LIBRARY AND platform_sources)
    add_library(${ARG_PLATFORM_LIBRARY} STATIC ${platform_sources})
    target_link_libraries(${ARG_PLATFORM_LIBRARY} PUBLIC ${name})
  endif()
  if(ORVIK_BUILD_TESTS AND tests)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_TEST_DEPENDS} orvik_gtest_main)
    add_test(NAME ${name} COMMAND ${name}_tests)
  endif()
endfunction()

# The floor check of the folder in which orvik_module() runs: a target
# <library>_includes that the library waits for, run again whenever a file
# of the folder changes. A name in DEPENDS counts as a module when it is a
# target defined in a folder src/<folder> (or, not defined yet, the name of
# such a folder); other names (orvik_version, system libraries) open no
# folder, since every module's include path is src/ and a module's headers
# are all reachable from there.
function(orvik_check_includes name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(allowed ${folder})
  set(test_allowed ${folder})
  foreach(kind IN ITEMS DEPENDS TEST_DEPENDS)
    foreach(dependency IN LISTS ARG_${kind})
      # A module above this one (a test's TEST_DEPENDS) is not defined yet:
      # its folder is found by its name.
      if(TARGET ${dependency})
        get_target_property(dependency_dir ${dependency} SOURCE_DIR)
      elseif(EXISTS ${PROJECT_SOURCE_DIR}/src/${dependency}/CMakeLists.txt)
        set(dependency_dir ${PROJECT_SOURCE_DIR}/src/${dependency})
      else()
        continue()
      endif()
      get_filename_component(parent ${dependency_dir} DIRECTORY)
      if(parent STREQUAL "${PROJECT_SOURCE_DIR}/src")
        get_filename_component(dependency_folder ${dependency_dir} NAME)
        if(kind STREQUAL "DEPENDS")
          list(APPEND allowed ${dependency_folder})
        endif()
        list(APPEND test_allowed ${dependency_folder})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  list(REMOVE_DUPLICATES test_allowed)
  list(JOIN allowed "," allowed)
  list(JOIN test_allowed "," test_allowed)
  file(GLOB checked CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}_includes.stamp)
  add_custom_command(
    OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DFOLDER=${folder} -DALLOWED=${allowed}
            -DTEST_ALLOWED=${test_allowed} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    DEPENDS ${checked} ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake
    COMMENT "Checking what src/${folder} includes"
    VERBATIM)
  add_custom_target(${name}_includes ALL DEPENDS ${stamp})
endfunction()
