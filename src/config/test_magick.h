// The version test of an ImageMagick candidate, with its parts exposed for
// tests.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "platform/lookpath.h"

namespace config {

// How long TestMagick lets a version query run.
inline constexpr std::chrono::seconds kTestMagickTimeout{15};

// TestMagick with a chosen bound on the wait.
bool testMagickWithin(const std::string& path, std::chrono::milliseconds bound);

// The program that the test of `path` starts, or nothing when there is none
// to start. A bare name is left to the process layer's search. Per platform:
// on Windows a path is completed with PATHEXT (programForTestWindows); on
// POSIX it is run as given.
std::optional<std::string> programForTest(const std::string& path);

// Windows: a name without a folder part is returned unchanged; a path is
// returned unchanged when it has an extension and names an existing file,
// else the first existing path + extension of PATHEXT is returned.
std::optional<std::string> programForTestWindows(const std::string& path,
                                                 const platform::SearchEnvironment& env);

}  // namespace config
