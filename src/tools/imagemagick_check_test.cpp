/*
 * Checks ImageMagickForRun over sources that answer from a test's own variables, in place of the
 * settings, the search path and the registry. Finders and copies of one run share one registry
 * answer, while the other two sources are asked at each call; registry_lookups tells whether that
 * held.
 */
#include "tools/imagemagick_check.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace tools::window {
namespace {

// Sources whose answers a test changes between steps; the registry counts
// its lookups, each of which would cost a version query.
struct ChangingSources {
  std::string configured;
  std::optional<std::string> searched;
  std::string registered = "C:\\Reg\\magick.exe";
  int registry_lookups = 0;

  // The lambdas keep this object's address, so a changed field shows in the next answer, and the
  // object must outlive the run and its finders.
  MagickSources Make() {
    return {
        .configured_path = [this] { return configured; },
        .search_path = [this] { return searched; },
        .registry =
            [this] {
              ++registry_lookups;
              return registered;
            },
    };
  }
};

TEST(ImageMagickForRunTest, TheRegistryIsAskedOncePerRun) {
  ChangingSources sources;
  const ImageMagickForRun run(sources.Make());
  const std::function<std::string()> finder = run.Finder();
  for (int step = 0; step < 10; ++step) EXPECT_EQ(finder(), "C:\\Reg\\magick.exe") << step;
  EXPECT_EQ(run.Find(), "C:\\Reg\\magick.exe");
  EXPECT_EQ(sources.registry_lookups, 1);

  // The next run asks again.
  EXPECT_EQ(ImageMagickForRun(sources.Make()).Find(), "C:\\Reg\\magick.exe");
  EXPECT_EQ(sources.registry_lookups, 2);
}

TEST(ImageMagickForRunTest, SettingsAndSearchPathAreAskedAtEveryStep) {
  ChangingSources sources;
  // The run is a temporary: its finder goes on working because it captured a copy, which shares
  // the registry answer.
  const std::function<std::string()> finder = ImageMagickForRun(sources.Make()).Finder();
  EXPECT_EQ(finder(), "C:\\Reg\\magick.exe");
  sources.configured = "C:\\Saved\\magick.exe";  // saved in the settings during the run
  EXPECT_EQ(finder(), "C:\\Saved\\magick.exe");
  sources.configured = "";
  sources.searched = "C:\\Path\\magick.exe";
  EXPECT_EQ(finder(), "C:\\Path\\magick.exe");
  sources.searched = std::nullopt;
  // With both other sources empty again, the answer kept from the first step returns without a
  // second lookup.
  EXPECT_EQ(finder(), "C:\\Reg\\magick.exe");
  EXPECT_EQ(sources.registry_lookups, 1);
}

TEST(ImageMagickForRunTest, StepsSideBySideShareTheOneLookup) {
  ChangingSources sources;
  const std::function<std::string()> finder = ImageMagickForRun(sources.Make()).Finder();
  std::vector<std::thread> steps;
  std::vector<std::string> found(4);
  // Each thread writes its own element, with i copied because the loop changes it. The plain int
  // counter is raised inside call_once, and read after the joins.
  for (size_t i = 0; i < found.size(); ++i) steps.emplace_back([&, i] { found[i] = finder(); });
  for (std::thread& step : steps) step.join();
  EXPECT_EQ(found, std::vector<std::string>(4, "C:\\Reg\\magick.exe"));
  EXPECT_EQ(sources.registry_lookups, 1);
}

}  // namespace
}  // namespace tools::window
