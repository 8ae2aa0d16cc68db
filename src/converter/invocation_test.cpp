#include "converter/invocation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converter/operations.h"
#include "fake_image_tool.h"
#include "test_support.h"

namespace converter {
namespace {

using Vector = std::vector<std::string>;

TEST(InvocationTest, ContextsAndCommands) {
  const InvocationContext windowed = WindowedContext(ChildProcesses(), [] { return std::string(); });
  const MagickCommand fallback = magickCmd(windowed, {"-version"});
  EXPECT_EQ(fallback.program, "magick");  // an empty answer falls back to the bare name
  EXPECT_TRUE(fallback.options.hidden_window);
  EXPECT_TRUE(fallback.options.capture_output);
  EXPECT_FALSE(windowed.EchoCommand);

  const InvocationContext console =
      ConsoleContext(ChildProcesses(), "convert", [](const std::string&, const Vector&) {});
  const MagickCommand command = magickCmd(console, {"a", "b"});
  EXPECT_EQ(command.program, "convert");
  EXPECT_EQ(command.args, (Vector{"a", "b"}));
  EXPECT_FALSE(command.options.hidden_window);
  EXPECT_TRUE(console.EchoCommand);
  EXPECT_EQ(command.options.timeout, std::chrono::minutes(10));
}

// Every run goes through the context's tool with the limits of its kind, and
// a context that echoes shows each command, as the context names the
// program, before the tool starts it.
TEST(InvocationTest, TheToolRunsEachCommandWithItsLimitsAndTheEchoComesFirst) {
  const auto fake = std::make_shared<testing_support::FakeImageTool>();
  fake->AddProgram("/opt/im/magick");
  std::vector<std::pair<Vector, size_t>> echoed;
  InvocationContext context = ConsoleContext(fake, "magick", [&](const std::string& program, const Vector& args) {
    EXPECT_EQ(program, "magick");
    echoed.emplace_back(args, fake->Calls().size());
  });
  context.ResolveProgram = [] { return std::string("/opt/im/magick"); };
  testing_support::TempDir dir;
  ASSERT_TRUE(createPNG(context, "p.png", dir.str("o.png"), 55, 55).ok());
  std::string answer;
  ASSERT_TRUE(ListResources(context, &answer).ok());
  const std::vector<testing_support::FakeImageTool::Call> calls = fake->Calls();
  ASSERT_EQ(calls.size(), 2u);
  ASSERT_EQ(echoed.size(), 2u);
  for (size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(echoed[i].first, calls[i].args) << i;
    EXPECT_EQ(echoed[i].second, i) << "shown before its run";
    EXPECT_EQ(calls[i].program, "/opt/im/magick");
    EXPECT_EQ(calls[i].options.timeout, kImageStepTimeLimit);
    EXPECT_EQ(calls[i].options.memory_limit, kImageMagickMemoryLimit);
    EXPECT_TRUE(calls[i].options.capture_output);
    EXPECT_FALSE(calls[i].options.hidden_window);
    EXPECT_EQ(calls[i].options.environment_defaults.size(), context.Environment.size());
  }
  EXPECT_FALSE(calls[0].options.separate_error_output);  // a step's output and errors together
  EXPECT_TRUE(calls[1].options.separate_error_output);   // a query's answer apart from its warnings

  // Without the echo nothing is shown, and the runs are the same.
  context.EchoCommand = nullptr;
  ASSERT_TRUE(createPNG(context, "p.png", dir.str("o.png"), 55, 55).ok());
  EXPECT_EQ(echoed.size(), 2u);
  EXPECT_EQ(fake->Calls().back().args, calls[0].args);
}

// How each way a run fails comes back from the tool: its kind, the
// program, the bound, the output.
TEST(InvocationTest, FailuresOfTheToolKeepTheirKinds) {
  using testing_support::FakeImageTool;
  struct Case {
    const char* name;
    FakeImageTool::FailAs fail_as;
    Fault kind;  // of the kind the failure is
    platform::ErrorKind cause;
    int64_t bound;  // the bound it passed: bytes of memory, or seconds
  };
  const Case cases[] = {
      {"exit status", FakeImageTool::FailAs::kExitStatus, fault::ToolFailed{}, platform::ErrorKind::kExitStatus, 0},
      {"time bound", FakeImageTool::FailAs::kTimeLimit, fault::ToolTimedOut{}, platform::ErrorKind::kTimedOut, 600},
      {"memory bound", FakeImageTool::FailAs::kMemoryLimit, fault::ToolOutOfMemory{}, platform::ErrorKind::kMemoryLimit,
       int64_t{kImageMagickMemoryLimit}},
  };
  const auto bound_of = [](const Fault& fault) -> int64_t {
    if (const auto* memory = std::get_if<fault::ToolOutOfMemory>(&fault)) return memory->bound;
    if (const auto* time = std::get_if<fault::ToolTimedOut>(&fault)) return time->seconds;
    return 0;
  };
  testing_support::TempDir dir;
  for (const Case& c : cases) {
    const auto fake = std::make_shared<FakeImageTool>();
    fake->script = {.fail_on = "o.png", .fail_as = c.fail_as, .fail_status = 3};
    const Fault fault = createPNG(ConsoleContext(fake, "magick"), "p.png", dir.str("o.png"), 55, 55);
    EXPECT_EQ(fault.index(), c.kind.index()) << c.name;
    const fault::ToolRun* run = ToolRunOf(fault);
    ASSERT_NE(run, nullptr) << c.name;
    EXPECT_EQ(run->cause.kind(), c.cause) << c.name;
    EXPECT_EQ(run->program, "magick") << c.name;
    EXPECT_EQ(run->tool, "ImageMagick") << c.name;
    EXPECT_EQ(run->output, "fake magick: failed\n") << c.name;
    EXPECT_EQ(bound_of(fault), c.bound) << c.name;
  }
  const auto fake = std::make_shared<FakeImageTool>();
  const Fault missing = createPNG(ConsoleContext(fake, "orvik-no-such-magick"), "p.png", dir.str("o.png"), 55, 55);
  ASSERT_TRUE(std::holds_alternative<fault::ToolNotFound>(missing));
  EXPECT_EQ(ToolRunOf(missing)->program, "orvik-no-such-magick");
  EXPECT_TRUE(fake->Calls().empty());
}

}  // namespace
}  // namespace converter
