/*
 * Checks how ImageMagick is found through PATH on POSIX systems. The fixture clears the configured
 * path and saves PATH, tests point PATH at folders under a temporary directory, and tear-down
 * restores both, since they are process-wide.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "config/find_magick.h"
#include "config/temp_dir_for_tests.h"
#include "config/version_stub_for_tests.h"

namespace config {
namespace {

using testing_support::CopyStub;
using testing_support::TempDir;

// Nothing configured and PATH replaced, for one test.
class FindMagickPosixTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_magick_path_ = GetMagickPath();
    SetMagickPath("");
    // Copied into a string, because a later setenv may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("PATH")) saved_search_path_ = old;
  }
  void TearDown() override {
    SetMagickPath(saved_magick_path_);
    if (saved_search_path_) {
      setenv("PATH", saved_search_path_->c_str(), 1);
    } else {
      // A PATH that was unset must become unset again, not empty.
      unsetenv("PATH");
    }
  }
  void SetSearchPath(const std::string& value) { setenv("PATH", value.c_str(), 1); }

  TempDir dir_;

 private:
  std::string saved_magick_path_;
  std::optional<std::string> saved_search_path_;
};

TEST_F(FindMagickPosixTest, SearchPathMatchIsReturnedWithoutATest) {
  CopyStub(dir_, "fail/magick");
  // The first folder holds no match, so the search must go on to the second entry.
  SetSearchPath(dir_.Child("nothing") + ":" + dir_.Child("fail"));
  EXPECT_EQ(FindMagick(), dir_.Child("fail/magick"));
}

TEST_F(FindMagickPosixTest, NothingFoundWithoutARegistry) {
  SetSearchPath(dir_.Child("nothing"));
  EXPECT_EQ(findMagickInRegistry(), "");
  EXPECT_EQ(FindMagick(), "");
}

}  // namespace
}  // namespace config
