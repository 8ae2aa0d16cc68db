/*
 * Checks, on real files in a temporary folder, that a planned path is reported when it is the
 * source file, whether it is spelled the same, spelled differently or linked to it.
 */
#include "converter/source_guard.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "test_support.h"

namespace converter {
namespace {

using testing_support::TempDir;

TEST(SourceGuardTest, FindsThePlannedPathThatIsTheSourceItself) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.ico", "icon");
  testing_support::WriteFile(dir.path() / "other.png", "png");
  const std::string source = dir.str("logo.ico");

  // The match stands second in the list, so the search has to go on past a path that does not
  // exist.
  EXPECT_EQ(FindSourceCollision(source, {dir.str("logo-ico-temp.png"), dir.str("logo.ico")}),
            std::optional<std::string>(dir.str("logo.ico")));
  EXPECT_EQ(FindSourceCollision(source, {dir.str("other.png"), dir.str("favicon.ico")}), std::nullopt);
  // The same file reached by another spelling of its path.
  EXPECT_EQ(FindSourceCollision(source, {dir.str("sub") + "/../logo.ico"}).has_value(), true);
}

TEST(SourceGuardTest, ALinkToTheSourceCountsAsTheSource) {
  TempDir dir;
  testing_support::WriteFile(dir.path() / "logo.png", "png");
  std::error_code error;
  std::filesystem::create_hard_link(dir.path() / "logo.png", dir.path() / "favicon.ico", error);
  // Some file systems refuse hard links, which says nothing about the guard, so the test is
  // skipped.
  if (error) GTEST_SKIP() << "no hard links here: " << error.message();
  // The two names differ as text, so just the file system's comparison can find this match.
  EXPECT_TRUE(FindSourceCollision(dir.str("logo.png"), {dir.str("favicon.ico")}).has_value());
}

}  // namespace
}  // namespace converter
