#include "converter/invocation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace converter {
namespace {

using Vector = std::vector<std::string>;

TEST(InvocationTest, ContextsAndCommands) {
  const InvocationContext windowed = WindowedContext([] { return std::string(); });
  const MagickCommand fallback = magickCmd(windowed, {"-version"});
  EXPECT_EQ(fallback.program, "magick");  // an empty answer falls back to the bare name
  EXPECT_TRUE(fallback.options.hidden_window);
  EXPECT_TRUE(fallback.options.capture_output);
  EXPECT_FALSE(windowed.EchoCommand);

  const InvocationContext console = ConsoleContext("convert", [](const std::string&, const Vector&) {});
  const MagickCommand command = magickCmd(console, {"a", "b"});
  EXPECT_EQ(command.program, "convert");
  EXPECT_EQ(command.args, (Vector{"a", "b"}));
  EXPECT_FALSE(command.options.hidden_window);
  EXPECT_TRUE(console.EchoCommand);
  EXPECT_EQ(command.options.timeout, std::chrono::minutes(10));
}

}  // namespace
}  // namespace converter
