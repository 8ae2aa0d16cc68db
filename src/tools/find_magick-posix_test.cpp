/*
 * Checks FindMagick where no registry exists: a match on the search path is the answer, and
 * without one the result is empty. The fixture clears the configured path, which would otherwise
 * win before the search.
 */
#include <string>

#include <gtest/gtest.h>

#include "config/config.h"
#include "test_support.h"
#include "tools/find_magick.h"
#include "version_stub.h"

namespace tools {
namespace {

using testing_support::ScopedEnv;
using testing_support::TempDir;
using testing_support::version_stub::CopyStub;

// Nothing configured and PATH replaced, for one test.
class FindMagickPosixTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_magick_path_ = config::GetMagickPath();
    config::SetMagickPath("");
  }
  void TearDown() override { config::SetMagickPath(saved_magick_path_); }
  void SetSearchPath(const std::string& value) { testing_support::SetEnv("PATH", value); }

  TempDir dir_;

 private:
  std::string saved_magick_path_;
  // Brings the old PATH back at the end of the test.
  ScopedEnv search_path_{"PATH", testing_support::ReadEnvVariable("PATH")};
};

TEST_F(FindMagickPosixTest, SearchPathMatchIsReturnedWithoutATest) {
  CopyStub(dir_, "fail/magick");
  // The first folder does not exist, so the search has to go on past the colon to the second.
  SetSearchPath(dir_.str("nothing") + ":" + dir_.str("fail"));
  EXPECT_EQ(FindMagick(), dir_.str("fail/magick"));
}

TEST_F(FindMagickPosixTest, NothingFoundWithoutARegistry) {
  SetSearchPath(dir_.str("nothing"));
  // The registry step must answer empty here, not fail, since FindMagick returns its answer
  // unchanged.
  EXPECT_EQ(findMagickInRegistry(), "");
  EXPECT_EQ(FindMagick(), "");
}

}  // namespace
}  // namespace tools
