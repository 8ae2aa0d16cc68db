#include "platform/paths.h"

#include <gtest/gtest.h>

namespace platform::paths {
namespace {

struct Case {
  std::string in;
  std::string want;
};

TEST(PathsTest, CleanWindows) {
  const Case cases[] = {
      {"", "."},
      {"C:\\a\\\\b\\.\\c\\", "C:\\a\\b\\c"},
      {"C:/a/b/../c", "C:\\a\\c"},
      {"C:\\..\\a", "C:\\a"},
      {"..\\..\\a", "..\\..\\a"},
      {"a\\..", "."},
      {"C:", "C:."},
      {"C:\\", "C:\\"},
      {"\\\\srv\\share\\x\\..\\y", "\\\\srv\\share\\y"},
      {"\\\\srv\\share", "\\\\srv\\share"},
      {".\\logo.svg", "logo.svg"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanWindows(c.in), c.want) << c.in;
}

TEST(PathsTest, CleanPosix) {
  const Case cases[] = {
      {"", "."},         {"/a//b/./c/", "/a/b/c"}, {"/../a", "/a"},
      {"../../a", "../../a"}, {"a/..", "."},      {"./logo.svg", "logo.svg"},
      {"a\\b", "a\\b"},  // a backslash is an ordinary character here
  };
  for (const Case& c : cases) EXPECT_EQ(CleanPosix(c.in), c.want) << c.in;
}

TEST(PathsTest, JoinCleansAndNeverDoublesTheSeparator) {
  EXPECT_EQ(JoinWindows("C:\\Program Files\\ImageMagick\\", "magick.exe"),
            "C:\\Program Files\\ImageMagick\\magick.exe");
  EXPECT_EQ(JoinWindows("out\\a\\b", "logo.ico"), "out\\a\\b\\logo.ico");
  EXPECT_EQ(JoinWindows("C:", "x"), "C:x");
  EXPECT_EQ(JoinWindows("", "x"), "x");
  EXPECT_EQ(JoinWindows("", ""), "");
  EXPECT_EQ(JoinWindows(".", "logo.png"), "logo.png");
  EXPECT_EQ(JoinPosix("/usr/bin/", "magick"), "/usr/bin/magick");
  EXPECT_EQ(JoinPosix("out/a/b", "logo.ico"), "out/a/b/logo.ico");
  EXPECT_EQ(JoinPosix("a", "../b"), "b");
}

TEST(PathsTest, DirAndBase) {
  struct DirBase {
    std::string in, dir, base;
  };
  const DirBase windows[] = {
      {"C:\\img\\Logo.PNG", "C:\\img", "Logo.PNG"},
      {"C:/img/sub/", "C:\\img\\sub", "sub"},
      {"logo.svg", ".", "logo.svg"},
      {"sub\\logo.svg", "sub", "logo.svg"},
      {"sub/logo.svg", "sub", "logo.svg"},
      {"C:logo.svg", "C:.", "logo.svg"},
      {"C:\\logo.svg", "C:\\", "logo.svg"},
      {"\\\\srv\\share\\logo.svg", "\\\\srv\\share\\", "logo.svg"},
      {"", ".", "."},
  };
  for (const DirBase& c : windows) {
    EXPECT_EQ(DirWindows(c.in), c.dir) << c.in;
    EXPECT_EQ(BaseWindows(c.in), c.base) << c.in;
  }
  const DirBase posix[] = {
      {"/img/Logo.PNG", "/img", "Logo.PNG"},
      {"logo.svg", ".", "logo.svg"},
      {"sub//logo.svg", "sub", "logo.svg"},
      {"/logo.svg", "/", "logo.svg"},
      {"a/b/", "a/b", "b"},
      {"sub\\logo.svg", ".", "sub\\logo.svg"},
  };
  for (const DirBase& c : posix) {
    EXPECT_EQ(DirPosix(c.in), c.dir) << c.in;
    EXPECT_EQ(BasePosix(c.in), c.base) << c.in;
  }
}

TEST(PathsTest, IsAbs) {
  EXPECT_TRUE(IsAbsWindows("C:\\x"));
  EXPECT_TRUE(IsAbsWindows("C:/x"));
  EXPECT_TRUE(IsAbsWindows("\\\\srv\\share\\x"));
  EXPECT_FALSE(IsAbsWindows("C:x"));
  EXPECT_FALSE(IsAbsWindows("\\x"));
  EXPECT_FALSE(IsAbsWindows("x"));
  EXPECT_TRUE(IsAbsPosix("/x"));
  EXPECT_FALSE(IsAbsPosix("x/y"));
}

}  // namespace
}  // namespace platform::paths
