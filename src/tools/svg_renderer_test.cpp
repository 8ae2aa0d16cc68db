#include "tools/svg_renderer.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "test_support.h"

namespace tools {
namespace {

// The build's stand-in named rsvg-convert lies in a folder of its own.
TEST(SvgRendererTest, IsFoundByItsBareNameOnlyAlongTheSearchPath) {
  {
    const testing_support::ScopedEnv path("PATH", platform::paths::Dir(ORVIK_FAKE_RSVG));
    EXPECT_EQ(FindSvgRenderer(), std::optional<std::string>("rsvg-convert"));
  }
  const testing_support::TempDir empty;
  const testing_support::ScopedEnv path("PATH", empty.str());
  EXPECT_EQ(FindSvgRenderer(), std::nullopt);
}

}  // namespace
}  // namespace tools
