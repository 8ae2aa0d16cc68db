/*
 * Checks on Windows how TestMagick completes a path without an extension and finds a bare name,
 * with PATHEXT or PATH set by the test.
 */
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

TEST(TestMagickWindows, PathWithoutExtensionRunsTheExe) {
  TempDir dir;
  CopyStub(dir, "magick");
  CopyStub(dir, "fail-magick");
  ScopedEnv pathext("PATHEXT", ".COM;.EXE");
  EXPECT_TRUE(TestMagick(dir.str("magick")));
  // This stub is completed and run like the first, so the no comes from its exit status.
  EXPECT_FALSE(TestMagick(dir.str("fail-magick")));
  EXPECT_FALSE(TestMagick(dir.str("missing")));
}

TEST(TestMagickWindows, PathextDecidesWhichExtensionsAreTried) {
  TempDir dir;
  CopyStub(dir, "magick");
  ScopedEnv pathext("PATHEXT", ".COM;.BAT");
  // The list lacks .EXE, so magick.exe is not tried; the full name below needs no completion.
  EXPECT_FALSE(TestMagick(dir.str("magick")));
  EXPECT_TRUE(TestMagick(dir.str("magick.exe")));
}

TEST(TestMagickWindows, EmptyPathAndMagickRunTheBareNameAlongPath) {
  TempDir dir;
  CopyStub(dir, "bin/magick");
  // Keeps the current folder out of the search, so that PATH decides.
  ScopedEnv no_current_folder("NoDefaultCurrentDirectoryInExePath", "1");
  {
    ScopedEnv path("PATH", dir.str("bin"));
    EXPECT_TRUE(TestMagick(""));
    EXPECT_TRUE(TestMagick("magick"));
  }
  ScopedEnv path("PATH", dir.str());
  EXPECT_FALSE(TestMagick(""));
  EXPECT_FALSE(TestMagick("magick"));
}

}  // namespace
}  // namespace tools
