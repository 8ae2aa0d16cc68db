#include "converter/invocation.h"

#include "converter/resource_limits.h"
#include "messages/platform_error.h"
#include "platform/console.h"
#include "platform/huge_pages.h"

namespace converter {

namespace {

// "4 GiB", "512 MiB".
std::string MemoryText(uint64_t bytes) {
  if (bytes >= (1ULL << 30) && bytes % (1ULL << 30) == 0) return std::to_string(bytes >> 30) + " GiB";
  return std::to_string(bytes >> 20) + " MiB";
}

// What every ImageMagick run gets in its environment.
std::vector<platform::EnvironmentDefault> ImageMagickEnvironment() {
  std::vector<platform::EnvironmentDefault> environment = ImageMagickLimits();
  for (platform::EnvironmentDefault& setting : platform::HugePageMemory()) environment.push_back(std::move(setting));
  return environment;
}

}  // namespace

InvocationContext WindowedContext(std::function<std::string()> resolve_program) {
  InvocationContext context;
  context.ResolveProgram = std::move(resolve_program);
  context.HiddenWindow = true;
  context.EchoCommands = false;
  context.Environment = ImageMagickEnvironment();
  return context;
}

InvocationContext ConsoleContext(const std::string& program) {
  InvocationContext context;
  context.HiddenWindow = false;
  context.EchoCommands = true;
  context.DefaultProgram = program;
  context.Environment = ImageMagickEnvironment();
  return context;
}

MagickCommand magickCmd(const InvocationContext& context, std::vector<std::string> args) {
  MagickCommand command;
  if (context.ResolveProgram) command.program = context.ResolveProgram();
  if (command.program.empty()) command.program = context.DefaultProgram;
  command.args = std::move(args);
  command.options.hidden_window = context.HiddenWindow;
  command.options.capture_output = true;
  command.options.timeout = kImageStepTimeLimit;
  command.options.environment_defaults = context.Environment;
  command.options.memory_limit = context.MemoryLimit;
  return command;
}

namespace {

// Echoes the command when asked to, runs it and words a failure.
platform::ProcessResult RunEchoed(const InvocationContext& context, std::vector<std::string> args, bool verbose,
                                  bool separate_error_output, platform::Status* status) {
  if (context.EchoCommands && verbose) {
    std::string line = "  Parancs: " + context.DefaultProgram;
    for (const std::string& arg : args) line += " " + arg;
    platform::WriteStdout(line + "\n");
  }
  MagickCommand command = magickCmd(context, std::move(args));
  command.options.separate_error_output = separate_error_output;
  platform::ProcessResult result = platform::RunProcess(command.program, command.args, command.options);
  if (result.succeeded()) {
    *status = platform::Status::Ok();
  } else {
    const platform::Status& failure = result.status;
    const std::string reason =
        failure.kind() == platform::ErrorKind::kNotFound
            ? "a(z) \"" + command.program + "\" program nem található a keresési útvonalon"
        : failure.kind() == platform::ErrorKind::kMemoryLimit
            ? "a(z) \"" + command.program + "\" elérte a futásonként engedett " + MemoryText(context.MemoryLimit) +
                  " memóriát (" + messages::PlatformError(failure) + ")"
        : failure.kind() == platform::ErrorKind::kTimedOut ? context.TimeoutText
                                                           : messages::PlatformError(failure);
    *status = failure.Reworded(reason + ": " + result.output + result.error_output);
  }
  return result;
}

}  // namespace

platform::Status RunMagick(const InvocationContext& context, std::vector<std::string> args, bool verbose) {
  platform::Status status = platform::Status::Ok();
  RunEchoed(context, std::move(args), verbose, /*separate_error_output=*/false, &status);
  return status;
}

platform::Status QueryMagick(const InvocationContext& context, std::vector<std::string> args, bool verbose,
                             std::string* answer) {
  platform::Status status = platform::Status::Ok();
  platform::ProcessResult result =
      RunEchoed(context, std::move(args), verbose, /*separate_error_output=*/true, &status);
  *answer = status.ok() ? std::move(result.output) : std::string();
  return status;
}

}  // namespace converter
