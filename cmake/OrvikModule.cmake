# Each module folder holds portable sources (foo.cpp), per-platform sources
# (foo-posix.cpp, foo-win32.cpp) and unit tests next to the code (foo_test.cpp).
# orvik_module() builds the folder's library from the sources that belong to
# the target platform, and its test binary from the *_test.cpp files.
function(orvik_module name)
  cmake_parse_arguments(ARG "" "" "DEPENDS;TEST_DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  list(REMOVE_ITEM sources ${tests} "")
  # Platform-only tests are named foo-posix_test.cpp / foo-win32_test.cpp.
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
