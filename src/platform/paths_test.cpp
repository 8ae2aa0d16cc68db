#include "platform/paths.h"

#include <gtest/gtest.h>

#include <vector>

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

TEST(PathsTest, CleanWindowsKeepsARelativePathRelative) {
  const Case cases[] = {
      // An element with ":" brought to the front would read as a drive.
      {"./b:", ".\\b:"},
      {".\\b:", ".\\b:"},
      {"a/../c:/b", ".\\c:\\b"},
      {"a\\..\\c:", ".\\c:"},
      {"./ab:c", ".\\ab:c"},
      {"x/../ab:c/d", ".\\ab:c\\d"},
      // An element that stands first as given is left alone.
      {"ab:c", "ab:c"},
      {"ab:c/./d/", "ab:c\\d"},
      {".C:", ".C:"},
      {".C:/x/..", ".C:"},
      {"./.C:", ".\\.C:"},
      // Drives, rooted paths and network paths keep what they are.
      {"C:a/../b:", "C:b:"},
      {"C:\\a\\..\\b:", "C:\\b:"},
      {"\\a\\..\\c:", "\\c:"},
      {"\\\\srv\\share\\a\\..\\c:", "\\\\srv\\share\\c:"},
  };
  for (const Case& c : cases) EXPECT_EQ(CleanWindows(c.in), c.want) << c.in;
}

// Every path of up to six characters from a small alphabet that makes
// drives, separators, dots and colons: cleaning is idempotent, a relative
// path stays relative, and a drive or network root stays the same.
TEST(PathsTest, CleanWindowsIsIdempotentAndKeepsThePathsKind) {
  const std::string alphabet = "aC:./\\";
  auto volume = [](const std::string& path) {
    // The volume as Windows reads it, in the separators Clean writes.
    const bool drive = path.size() >= 2 && path[1] == ':' && (path[0] == 'a' || path[0] == 'C');
    std::string head = path.substr(0, drive ? 2 : 0);
    if (path.size() >= 2 && (path[0] == '\\' || path[0] == '/') && (path[1] == '\\' || path[1] == '/')) head = "unc";
    return head;
  };
  auto rooted = [](const std::string& path) { return !path.empty() && (path[0] == '\\' || path[0] == '/'); };
  std::vector<std::string> paths = {""};
  size_t checked = 0;
  for (size_t length = 1; length <= 6; ++length) {
    std::vector<std::string> longer;
    for (const std::string& path : paths) {
      for (char c : alphabet) longer.push_back(path + c);
    }
    paths = std::move(longer);
    for (const std::string& path : paths) {
      const std::string once = CleanWindows(path);
      ASSERT_EQ(CleanWindows(once), once) << "[" << path << "]";
      const std::string kind = volume(path);
      if (kind.empty() && !rooted(path)) {
        ASSERT_EQ(volume(once), "") << "[" << path << "] gave [" << once << "]";
        ASSERT_FALSE(rooted(once)) << "[" << path << "] gave [" << once << "]";
      } else if (kind != "unc") {
        ASSERT_EQ(volume(once), kind) << "[" << path << "] gave [" << once << "]";
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6u + 36 + 216 + 1296 + 7776 + 46656);
}

TEST(PathsTest, CleanPosix) {
  const Case cases[] = {
      {"", "."},     {"/a//b/./c/", "/a/b/c"},   {"/../a", "/a"},  {"../../a", "../../a"},
      {"a/..", "."}, {"./logo.svg", "logo.svg"}, {"a\\b", "a\\b"},  // a backslash is an ordinary character here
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
  // Joining never turns a relative name into a drive or a network path.
  EXPECT_EQ(JoinWindows(".", "C:"), ".\\C:");
  EXPECT_EQ(JoinWindows("a", "../c:/b"), ".\\c:\\b");
  EXPECT_EQ(JoinWindows("out", "C:logo.ico"), "out\\C:logo.ico");
  EXPECT_EQ(JoinWindows("\\", "srv\\share"), "\\srv\\share");
  EXPECT_EQ(JoinWindows("/", "/srv/share/x"), "\\srv\\share\\x");
  EXPECT_EQ(JoinWindows("\\\\srv\\share", "x"), "\\\\srv\\share\\x");
  EXPECT_EQ(JoinWindows("\\\\srv", "share"), "\\\\srv\\share");
  EXPECT_EQ(JoinWindows("/", "srv/..//../"), "\\");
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
      {"\\\\srv\\share", "\\\\srv\\share", "\\"},
      // What follows a volume is never read as a volume of its own.
      {"b:C:\\lK", "b:C:", "lK"},
      {"C:\\\\srv\\share\\f", "C:\\srv\\share", "f"},
      {"", ".", "."},
  };
  for (const DirBase& c : windows) {
    EXPECT_EQ(DirWindows(c.in), c.dir) << c.in;
    EXPECT_EQ(BaseWindows(c.in), c.base) << c.in;
  }
  const DirBase posix[] = {
      {"/img/Logo.PNG", "/img", "Logo.PNG"}, {"logo.svg", ".", "logo.svg"}, {"sub//logo.svg", "sub", "logo.svg"},
      {"/logo.svg", "/", "logo.svg"},        {"a/b/", "a/b", "b"},          {"sub\\logo.svg", ".", "sub\\logo.svg"},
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
