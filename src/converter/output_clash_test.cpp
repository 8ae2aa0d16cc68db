/*
 * Checks the clash search on two kinds of input: lists planned by PlanRunFiles, where the names
 * alone decide, and real files in a scratch folder that are one file through a hard link.
 */
#include "converter/output_clash.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "converter/output_paths.h"
#include "platform/paths.h"
#include "test_support.h"

namespace converter {
namespace {

const IntermediateSteps kWindowedSteps = {.extract_icon = true, .make_transparent = true, .trim = true};

TEST(OutputClashTest, ASourceNamedFaviconMakesTwoFavicons) {
  const RunFiles files = PlanRunFiles("out", "favicon", kWindowedSteps, {});
  const std::optional<OutputClash> clash = FindOutputClash(files.All());
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->first, platform::paths::Join("out", "favicon.ico"));
  EXPECT_EQ(clash->second, platform::paths::Join("out", "favicon.ico"));
}

// A clash needs both icons and exactly the base "favicon": the base "favicon.ico" gives no clash,
// and switching off either icon leaves a single favicon.ico.
TEST(OutputClashTest, EveryFileOwnWithoutTheFaviconOrUnderAnotherName) {
  for (const std::string base : {"logo", "favicon-96", "logo-ico-temp", "x-processed", "favicon.ico"}) {
    EXPECT_FALSE(FindOutputClash(PlanRunFiles("out", base, kWindowedSteps, {}).All())) << base;
  }
  EXPECT_FALSE(FindOutputClash(PlanRunFiles("out", "favicon", kWindowedSteps, {.favicon = false}).All()));
  EXPECT_FALSE(FindOutputClash(PlanRunFiles("out", "favicon", kWindowedSteps, {.app_icon = false}).All()));
}

TEST(OutputClashTest, TwoNamesOfOneExistingFileClash) {
  testing_support::TempDir folder;
  testing_support::WriteFile(folder.path() / "logo.ico", "icon");
  // The two names differ, so only the check for one existing file behind both paths can find this
  // pair.
  std::filesystem::create_hard_link(folder.path() / "logo.ico", folder.path() / "favicon.ico");
  const std::optional<OutputClash> clash =
      FindOutputClash({folder.str("logo-processed.png"), folder.str("logo.ico"), folder.str("favicon.ico")});
  ASSERT_TRUE(clash.has_value());
  EXPECT_EQ(clash->first, folder.str("logo.ico"));
  EXPECT_EQ(clash->second, folder.str("favicon.ico"));
}

}  // namespace
}  // namespace converter
