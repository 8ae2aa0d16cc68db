/*
 * Runs TestMagick on Windows with stub programs, setting PATHEXT and PATH so that the machine's
 * own values do not decide the outcome.
 */
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "config/temp_dir_for_tests.h"
#include "config/version_stub_for_tests.h"
#include "config/windows_environment_for_tests.h"

namespace config {
namespace {

using testing_support::CopyStub;
using testing_support::ScopedVariable;
using testing_support::TempDir;

TEST(TestMagickWindows, PathWithoutExtensionRunsTheExe) {
  TempDir dir;
  CopyStub(dir, "magick");
  CopyStub(dir, "fail-magick");
  ScopedVariable pathext("PATHEXT", ".COM;.EXE");
  EXPECT_TRUE(TestMagick(dir.Child("magick")));
  EXPECT_FALSE(TestMagick(dir.Child("fail-magick")));
  EXPECT_FALSE(TestMagick(dir.Child("missing")));
}

TEST(TestMagickWindows, PathextDecidesWhichExtensionsAreTried) {
  TempDir dir;
  CopyStub(dir, "magick");
  // The stub is an .exe, which this list leaves out, so "magick" finds nothing. The full name
  // exists with its extension and needs no PATHEXT.
  ScopedVariable pathext("PATHEXT", ".COM;.BAT");
  EXPECT_FALSE(TestMagick(dir.Child("magick")));
  EXPECT_TRUE(TestMagick(dir.Child("magick.exe")));
}

TEST(TestMagickWindows, EmptyPathAndMagickRunTheBareNameAlongPath) {
  TempDir dir;
  CopyStub(dir, "bin/magick");
  // Takes the current folder out of the search for bare names, leaving PATH to decide.
  ScopedVariable no_current_folder("NoDefaultCurrentDirectoryInExePath", "1");
  {
    ScopedVariable path("PATH", dir.Child("bin"));
    EXPECT_TRUE(TestMagick(""));
    EXPECT_TRUE(TestMagick("magick"));
  }
  // PATH now names the parent of "bin"; the search does not descend into subfolders.
  ScopedVariable path("PATH", dir.path());
  EXPECT_FALSE(TestMagick(""));
  EXPECT_FALSE(TestMagick("magick"));
}

}  // namespace
}  // namespace config
