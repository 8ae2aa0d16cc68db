#include "converter/source_guard.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace converter {
namespace {

// A source whose status cannot be read (here: not there at all) is still
// compared by its name, and Windows compares names without regard to letter
// case.
TEST(SourceGuardWindowsTest, ASourceThatCannotBeReadIsComparedAsWindowsComparesNames) {
  const std::string source = "C:\\nincs-ilyen\\Logo.ico";
  EXPECT_EQ(FindSourceCollision(source, {"C:\\nincs-ilyen\\logo-ico-temp.png", "c:/NINCS-ILYEN/LOGO.ICO"}),
            std::optional<std::string>("c:/NINCS-ILYEN/LOGO.ICO"));
  EXPECT_EQ(FindSourceCollision(source, {"C:\\nincs-ilyen\\favicon.ico"}), std::nullopt);
}

}  // namespace
}  // namespace converter
