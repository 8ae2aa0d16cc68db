#include "pipeline/output_folder.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "test_support.h"

namespace pipeline {
namespace {

using platform::paths::Join;

TEST(OutputFolderTest, GivenFolderOrTheSourcesWithDotMadeAbsolute) {
  testing_support::TempDir dir;
  const testing_support::ScopedCurrentFolder in_dir(dir.path());
  std::string working;
  ASSERT_TRUE(platform::GetWorkingDir(&working).ok());
  const std::string sub_source = Join("sub", "logo.svg");
  const std::string absolute_source = dir.str("logo.svg");
  struct Case {
    std::string source, given;
    bool absolute_given_dot;
    std::string want;
  };
  const Case cases[] = {
      {"logo.svg", "", false, working},                                         // a bare file name: the working folder
      {"logo.svg", "", true, working},         {sub_source, "", false, "sub"},  // a relative folder stays relative
      {absolute_source, "", false, dir.str()}, {sub_source, "out", false, "out"},
      {"logo.svg", ".", false, "."},     // a given folder as written
      {"logo.svg", ".", true, working},  // ... or a given "." made absolute
      {"logo.svg", "out", true, "out"},  // any other given folder as written
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OutputFolder(c.source, c.given, c.absolute_given_dot), c.want)
        << c.source << " / " << c.given << " / " << c.absolute_given_dot;
  }
}

}  // namespace
}  // namespace pipeline
