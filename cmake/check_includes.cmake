# The floor check of one module folder, run by the build (cmake -P) as
# orvik_module() sets it up:
#   SOURCE_ROOT   the src/ folder
#   FOLDER        the module's folder below it
#   ALLOWED       the folders its files may include from, comma-separated
#   TEST_ALLOWED  the same for its *_test.cpp files
#   STAMP         written when every file keeps to its floors
# An include "<folder>/..." (quoted or in angle brackets) of a folder of
# src/ not allowed, or one that climbs out with "../", is reported as
# file:line and stops the build. Other includes (the standard library,
# gtest, the generated orvik/version.h) are left to the compiler, whose
# include path holds only what the module links.
cmake_minimum_required(VERSION 3.25)

file(GLOB module_dirs LIST_DIRECTORIES true RELATIVE ${SOURCE_ROOT} ${SOURCE_ROOT}/*)
set(modules "")
foreach(dir IN LISTS module_dirs)
  if(IS_DIRECTORY ${SOURCE_ROOT}/${dir})
    list(APPEND modules ${dir})
  endif()
endforeach()
string(REPLACE "," ";" allowed "${ALLOWED}")
string(REPLACE "," ";" test_allowed "${TEST_ALLOWED}")

set(faults "")
file(GLOB files ${SOURCE_ROOT}/${FOLDER}/*.h ${SOURCE_ROOT}/${FOLDER}/*.cpp)
foreach(file IN LISTS files)
  if(file MATCHES "_test\\.cpp$")
    set(may ${test_allowed})
  else()
    set(may ${allowed})
  endif()
  file(READ ${file} text)
  # The directive with its path; the newline before it, kept in the match,
  # finds the line again below.
  string(REGEX MATCHALL "(^|\n)[ \t]*#[ \t]*include[ \t]*[<\"][^>\"\n]*[>\"]" directives "${text}")
  foreach(directive IN LISTS directives)
    string(REGEX REPLACE "^\n?[ \t]*#[ \t]*include[ \t]*" "" name "${directive}")
    string(REGEX REPLACE "^.(.*).$" "\\1" path "${name}")
    set(fault "")
    if(path MATCHES "^\\.\\./")
      set(fault "climbs out of its folder")
    elseif(path MATCHES "^([^/]+)/")
      set(included ${CMAKE_MATCH_1})
      if(included IN_LIST modules AND NOT included IN_LIST may)
        set(fault "is of a module that src/${FOLDER} does not depend on")
      endif()
    endif()
    if(fault)
      string(FIND "${text}" "${directive}" offset)
      string(SUBSTRING "${text}" 0 ${offset} before)
      string(REGEX MATCHALL "\n" newlines "${before}")
      list(LENGTH newlines line)
      if(directive MATCHES "^\n")
        math(EXPR line "${line} + 2")  # the line after the newline matched
      else()
        math(EXPR line "${line} + 1")  # the file's first line
      endif()
      list(TRANSFORM may APPEND "/" OUTPUT_VARIABLE folders)
      list(JOIN folders " " folders)
      string(APPEND faults "${file}:${line}: error: #include ${name} ${fault}: it includes only from ${folders} "
                           "(its own folder and the modules of DEPENDS in src/${FOLDER}/CMakeLists.txt)\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(NOTICE "${faults}")
  message(FATAL_ERROR "src/${FOLDER} includes headers of modules outside its DEPENDS (see cmake/OrvikModule.cmake)")
endif()
file(TOUCH ${STAMP})
