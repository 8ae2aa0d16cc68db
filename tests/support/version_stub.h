// Copies of tests/tools/version_stub, which the build puts beside the test
// program. The stub's behaviour follows the name of the copy or of its
// folder: "hang*" never ends, "fail*" exits 1, any other answers "-version"
// with exit status 0.
#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "test_support.h"

namespace testing_support::version_stub {

// The executable suffix of this build ("" or ".exe").
inline std::string ExecutableSuffix() { return std::filesystem::path(ORVIK_VERSION_STUB_NAME).extension().string(); }

// Copies the stub into `dir` as `name` + the executable suffix (`name` may
// hold a folder, which is created) and returns the copy's path.
inline std::string CopyStub(const ::testing_support::TempDir& dir, const std::string& name) {
  using ::testing_support::FromUtf8;
  std::string executable;
  const platform::Status found = platform::ExecutablePath(&executable);
  EXPECT_TRUE(found.ok()) << found.message();
  const std::string stub = platform::paths::Join(platform::paths::Dir(executable), ORVIK_VERSION_STUB_NAME);
  const std::string copy = dir.str(name + ExecutableSuffix());
  std::filesystem::create_directories(FromUtf8(copy).parent_path());
  std::filesystem::copy_file(FromUtf8(stub), FromUtf8(copy));
  return copy;
}

}  // namespace testing_support::version_stub
