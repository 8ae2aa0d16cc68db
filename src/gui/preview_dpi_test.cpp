#include "gui/preview_dpi.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gui {
namespace {

TEST(PreviewDpiTest, PicksTheSmallestFileAtLeastTheScreensElseTheLargest) {
  const std::vector<int64_t> all = {96, 120, 144, 192};
  const struct {
    int screen;
    std::vector<int64_t> files;
    std::optional<size_t> picked;
  } cases[] = {
      {96, all, 0},
      {120, all, 1},
      {144, all, 2},
      {192, all, 3},
      {72, all, 0},     // below every file: the smallest
      {97, all, 1},     // just above one: the next
      {168, all, 3},
      {240, all, 3},    // above every file: the largest
      {384, all, 3},
      {144, {96, 192}, 1},
      {96, {144, 192}, 0},
      {192, {96, 120}, 1},
      {120, {192, 96, 144}, 2},  // the order listed does not matter
      {120, {144, 144}, 0},      // equals: the first
      {200, {96, 192, 192}, 1},
      {96, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::string files;
    for (int64_t dpi : c.files) files += std::to_string(dpi) + " ";
    EXPECT_EQ(PickWizardFileForDpi(c.screen, c.files), c.picked) << "screen " << c.screen << ", files " << files;
  }
}

}  // namespace
}  // namespace gui
