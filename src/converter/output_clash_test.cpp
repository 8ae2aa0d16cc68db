/*
 * Checks the clash search on planned output lists, where names alone decide, and on real files in
 * a scratch folder.
 */
#include "converter/output_clash.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "converter/output_paths.h"
#include "platform/paths.h"
#include "test_support.h"

namespace converter {
namespace {

// The default selection plans both icons, and the base "favicon" gives the application icon the
// favicon's own name.
TEST(OutputClashTest, ASourceNamedFaviconMakesTwoFavicons) {
  const std::optional<OutputClash> clash = FindOutputClash(PlanOutputs("out", "favicon", {}).Paths());
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->first, platform::paths::Join("out", "favicon.ico"));
  EXPECT_EQ(clash->second, platform::paths::Join("out", "favicon.ico"));
}

// Bases that merely resemble planned names do not clash, and leaving out either icon removes one
// half of the pair.
TEST(OutputClashTest, EveryFileOwnWithoutTheFaviconOrUnderAnotherName) {
  for (const std::string base : {"logo", "favicon-96", "logo-ico-temp", "x-processed", "favicon.ico"}) {
    EXPECT_FALSE(FindOutputClash(PlanOutputs("out", base, {}).Paths())) << base;
  }
  EXPECT_FALSE(FindOutputClash(PlanOutputs("out", "favicon", {.favicon = false}).Paths()));
  EXPECT_FALSE(FindOutputClash(PlanOutputs("out", "favicon", {.app_icon = false}).Paths()));
}

TEST(OutputClashTest, TwoNamesOfOneExistingFileClash) {
  testing_support::TempDir folder;
  testing_support::WriteFile(folder.path() / "logo.ico", "icon");
  // A hard link gives one file two differently spelt names, so comparing spelling alone would miss
  // this pair.
  std::filesystem::create_hard_link(folder.path() / "logo.ico", folder.path() / "favicon.ico");
  const std::optional<OutputClash> clash =
      FindOutputClash({folder.str("logo-processed.png"), folder.str("logo.ico"), folder.str("favicon.ico")});
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->first, folder.str("logo.ico"));
  EXPECT_EQ(clash->second, folder.str("favicon.ico"));
}

}  // namespace
}  // namespace converter
