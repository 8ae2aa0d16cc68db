// The version query that tells whether a program is a working ImageMagick:
// TestMagick, with its time bound exposed for tests.
#pragma once

#include <chrono>
#include <string>

namespace config {

// How long TestMagick lets a version query run.
inline constexpr std::chrono::seconds kTestMagickTimeout{15};

// TestMagick with a chosen bound on the wait.
bool TestMagickWithin(const std::string& path, std::chrono::milliseconds bound);

}  // namespace config
