#include "converter/path_argument.h"

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/work_folder.h"
#include "test_support.h"

namespace converter {
namespace {

using platform::paths::Join;

// A tool started in the run's own folder gets the files in it by their bare
// names and every other path absolute; without a run's folder, every path
// goes as given.
TEST(PathArgumentTest, FilesOfTheRunsFolderByTheirNamesOthersAbsolute) {
  testing_support::TempDir scratch;
  platform::WorkFolder folder;
  ASSERT_TRUE(folder.Make(scratch.str()).ok());
  std::string here;
  ASSERT_TRUE(platform::GetWorkingDir(&here).ok());
  InvocationContext in_folder;
  in_folder.RunFolder = &folder;
  const InvocationContext without;
  const std::string in_run = Join(folder.path(), "work-source.png");
  const std::string outside = Join(scratch.str(), "logo.svg");
  struct Case {
    std::string path;
    std::string in_folder;  // ChildPath with the run's folder
    std::string without;    // and without it
  };
  const Case cases[] = {
      {in_run, "work-source.png", in_run},
      {Join(folder.path(), "logo.ico-16.rgba"), "logo.ico-16.rgba", Join(folder.path(), "logo.ico-16.rgba")},
      {outside, outside, outside},
      {"logo.svg", Join(here, "logo.svg"), "logo.svg"},
      {Join("pictures", "logo.svg"), Join(here, Join("pictures", "logo.svg")), Join("pictures", "logo.svg")},
      // A folder inside the run's is not the run's folder.
      {Join(folder.TemporaryPath(), "x.png"), Join(folder.TemporaryPath(), "x.png"),
       Join(folder.TemporaryPath(), "x.png")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChildPath(in_folder, c.path), c.in_folder) << c.path;
    EXPECT_EQ(ChildPath(without, c.path), c.without) << c.path;
  }
  // A bare name that ImageMagick would read as more stays one file.
  EXPECT_EQ(PathArgument(in_folder, Join(folder.path(), "-x.png")), "./-x.png");
  EXPECT_EQ(PathArgument(in_folder, Join(folder.path(), "png:x.png")), "./png:x.png");
  EXPECT_EQ(ImageInputArgument(in_folder, in_run), "png:work-source.png");
  EXPECT_EQ(ImageInputArgument(without, in_run), "png:" + in_run);
  EXPECT_EQ(ImageInputArgument(in_folder, Join(folder.path(), "work-source.svgz")), "svgz:work-source.svgz");
  ASSERT_TRUE(folder.Remove().ok());
}

}  // namespace
}  // namespace converter
