/*
 * Runs TestMagick on POSIX against stub programs copied into a temporary folder. PATH is narrowed
 * to that folder where bare names are tested, so an ImageMagick installed on the machine cannot
 * change the answer.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "config/temp_dir_for_tests.h"
#include "config/version_stub_for_tests.h"

namespace config {
namespace {

using testing_support::CopyStub;
using testing_support::TempDir;

// PATH replaced for one test.
class PathVariable {
 public:
  explicit PathVariable(const std::string& value) {
    // Copied at once, because setenv may invalidate the pointer from getenv.
    if (const char* old = std::getenv("PATH")) saved_ = old;
    setenv("PATH", value.c_str(), 1);
  }
  ~PathVariable() {
    if (saved_) {
      setenv("PATH", saved_->c_str(), 1);
    } else {
      // A PATH that was not set is removed again rather than left empty.
      unsetenv("PATH");
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST(TestMagickPosix, EmptyPathAndMagickRunTheBareNameAlongPath) {
  TempDir dir;
  CopyStub(dir, "magick");
  PathVariable path(dir.path());
  EXPECT_TRUE(TestMagick(""));
  EXPECT_TRUE(TestMagick("magick"));
  // The name is looked up as spelled, and the folder holds only "magick".
  EXPECT_FALSE(TestMagick("Magick"));
}

TEST(TestMagickPosix, OtherBareNamesRunUnchanged) {
  TempDir dir;
  CopyStub(dir, "Magick");
  PathVariable path(dir.path());
  EXPECT_TRUE(TestMagick("Magick"));
  EXPECT_FALSE(TestMagick(""));
  EXPECT_FALSE(TestMagick("magick"));
}

TEST(TestMagickPosix, BareNameNotFoundAnswersNo) {
  TempDir dir;
  PathVariable path(dir.path());
  EXPECT_FALSE(TestMagick(""));
}

TEST(TestMagickPosix, FileWithoutExecuteBitAnswersNo) {
  TempDir dir;
  const std::string stub = CopyStub(dir, "magick");
  // Mode 0644 has no execute bit, so the existing file cannot be started.
  ASSERT_EQ(chmod(stub.c_str(), 0644), 0);
  EXPECT_FALSE(TestMagick(stub));
}

}  // namespace
}  // namespace config
