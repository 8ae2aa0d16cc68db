# The one place the version lives is project(VERSION) in the top CMakeLists.txt.
# From it the build generates:
#   generated/orvik/version.h   orvik::kVersion for the code, ORVIK_VERSION_* for .rc files
#   generated/orvik.manifest    the console program's manifest (assemblyIdentity MAJOR.MINOR.PATCH.0)
# Targets that need the version link orvik_version.
set(ORVIK_GENERATED_DIR ${CMAKE_BINARY_DIR}/generated)
configure_file(${CMAKE_CURRENT_LIST_DIR}/templates/version.h.in ${ORVIK_GENERATED_DIR}/orvik/version.h @ONLY)

add_library(orvik_version INTERFACE)
target_include_directories(orvik_version INTERFACE ${ORVIK_GENERATED_DIR})
