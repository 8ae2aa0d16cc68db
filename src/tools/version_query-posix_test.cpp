/*
 * Checks on POSIX which program TestMagick starts for an empty path, a bare name or a file, using
 * stubs in temporary folders.
 */
#include <sys/stat.h>

#include <string>

#include <gtest/gtest.h>

#include "test_support.h"
#include "tools/version_query.h"
#include "version_stub.h"

namespace tools {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::version_stub::CopyStub;

TEST(TestMagickPosix, EmptyPathAndMagickRunTheBareNameAlongPath) {
  TempDir dir;
  CopyStub(dir, "magick");
  ScopedEnv path("PATH", dir.str());
  EXPECT_TRUE(TestMagick(""));
  EXPECT_TRUE(TestMagick("magick"));
  // Only the exact spelling magick is in the folder, and the name is looked up as given.
  EXPECT_FALSE(TestMagick("Magick"));
}

TEST(TestMagickPosix, OtherBareNamesRunUnchanged) {
  TempDir dir;
  CopyStub(dir, "Magick");
  ScopedEnv path("PATH", dir.str());
  EXPECT_TRUE(TestMagick("Magick"));
  // An empty path becomes magick, so the stub named Magick does not answer for it.
  EXPECT_FALSE(TestMagick(""));
  EXPECT_FALSE(TestMagick("magick"));
}

TEST(TestMagickPosix, BareNameNotFoundAnswersNo) {
  TempDir dir;
  ScopedEnv path("PATH", dir.str());
  EXPECT_FALSE(TestMagick(""));
}

TEST(TestMagickPosix, FileWithoutExecuteBitAnswersNo) {
  TempDir dir;
  const std::string stub = CopyStub(dir, "magick");
  // 0644 has no execute bit, so the file exists but cannot be started.
  ASSERT_EQ(chmod(stub.c_str(), 0644), 0);
  EXPECT_FALSE(TestMagick(stub));
}

}  // namespace
}  // namespace tools
