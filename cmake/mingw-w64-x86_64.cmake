# Cross build for 64-bit Windows with Debian's MinGW-w64 (g++ 12).
#
# The "posix" thread model of the compiler is used: with it std::thread,
# std::mutex and std::condition_variable exist (the "win32" model of g++ 12
# lacks them). Its winpthread library is linked statically like the rest of
# the runtime (see the top CMakeLists.txt), so the programs need no MinGW DLL.
#
# Test programs run under Wine through scripts/wine-run, which keeps a Wine
# prefix of the project's own.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(ORVIK_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${ORVIK_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORVIK_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${ORVIK_MINGW_TRIPLET}-windres)
# .rc files are UTF-8; without the code page windres garbles accented text.
set(CMAKE_RC_FLAGS_INIT "-c 65001")

set(CMAKE_FIND_ROOT_PATH /usr/${ORVIK_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
# Header-only packages of the host (nlohmann-json3-dev) serve the cross build.
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

get_filename_component(ORVIK_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
set(CMAKE_CROSSCOMPILING_EMULATOR ${ORVIK_SOURCE_ROOT}/scripts/wine-run)
