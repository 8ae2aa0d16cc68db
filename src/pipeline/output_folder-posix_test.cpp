#include "pipeline/output_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "test_support.h"

namespace pipeline {
namespace {

// A working folder removed under the process cannot be read (Windows does
// not let a process's working folder be removed).
TEST(OutputFolderPosixTest, DotStaysWhenTheWorkingFolderCannotBeRead) {
  testing_support::TempDir dir;
  const std::filesystem::path gone = dir.path() / "gone";
  std::filesystem::create_directory(gone);
  const testing_support::ScopedCurrentFolder in_gone(gone);
  std::filesystem::remove(gone);
  std::string working;
  const platform::Status read = platform::GetWorkingDir(&working);
  ASSERT_EQ(read.kind(), platform::ErrorKind::kNotFound) << working << " " << read.message();
  EXPECT_EQ(OutputFolder("logo.svg", "", false), ".");
  EXPECT_EQ(OutputFolder("logo.svg", ".", true), ".");
}

}  // namespace
}  // namespace pipeline
