/*
 * Turns an argument list into one finished ImageMagick run and its outcome into a Fault. A
 * context, made once for a windowed or a console program, carries the settings the runs share;
 * magickCmd copies them into a fresh command each time. RunMagick and QueryMagick both go through
 * RunEchoed, which echoes, builds, runs and classifies in that order, and differ only in how they
 * treat the tool's output.
 */
#include "converter/invocation.h"

#include "converter/resource_limits.h"
#include "platform/huge_pages.h"

namespace converter {

namespace {

// What every ImageMagick run gets in its environment.
std::vector<platform::EnvironmentDefault> ImageMagickEnvironment() {
  std::vector<platform::EnvironmentDefault> environment = ImageMagickLimits();
  for (platform::EnvironmentDefault& setting : platform::HugePageMemory()) environment.push_back(std::move(setting));
  return environment;
}

}  // namespace

// DefaultProgram, the memory bound and the time limit keep the struct's defaults, so an empty
// answer from the resolver ends at "magick".
InvocationContext WindowedContext(std::shared_ptr<ImageTool> tool, std::function<std::string()> resolve_program) {
  InvocationContext context;
  context.Tool = std::move(tool);
  context.ResolveProgram = std::move(resolve_program);
  context.HiddenWindow = true;
  context.Environment = ImageMagickEnvironment();
  return context;
}

InvocationContext ConsoleContext(std::shared_ptr<ImageTool> tool, const std::string& program, CommandEcho echo) {
  InvocationContext context;
  context.Tool = std::move(tool);
  context.HiddenWindow = false;
  context.EchoCommand = std::move(echo);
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
  command.options.timeout = context.TimeLimit;
  command.options.environment_defaults = context.Environment;
  // Read for each command rather than when the context is made, so a folder set on the context
  // later still reaches its next run.
  if (!context.TemporaryFolder.empty()) {
    for (platform::EnvironmentDefault& variable : platform::TemporaryFolderVariables(context.TemporaryFolder)) {
      command.options.environment_defaults.push_back(std::move(variable));
    }
  }
  command.options.memory_limit = context.MemoryLimit;
  return command;
}

namespace {

// Shows the command when the context echoes, runs it through the context's
// tool and tells how it failed.
platform::ProcessResult RunEchoed(const InvocationContext& context, std::vector<std::string> args,
                                  bool separate_error_output, Fault* fault) {
  // Comes before the arguments are moved into the command below. The echo gets DefaultProgram,
  // while the run may use a full path from the resolver.
  if (context.EchoCommand) context.EchoCommand(context.DefaultProgram, args);
  MagickCommand command = magickCmd(context, std::move(args));
  command.options.separate_error_output = separate_error_output;
  platform::ProcessResult result = context.Tool->Run(command);
  if (result.succeeded()) {
    *fault = Fault::None();
    return result;
  }
  // Joining both streams keeps a query's separately captured errors in the failure text. The
  // status is copied, since the result is still returned whole.
  fault::ToolRun run{.program = command.program,
                     .tool = context.ToolName,
                     .output = result.output + result.error_output,
                     .cause = result.status};
  switch (result.status.kind()) {
    case platform::ErrorKind::kNotFound: *fault = fault::ToolNotFound{std::move(run)}; break;
    case platform::ErrorKind::kMemoryLimit:
      *fault = fault::ToolOutOfMemory{.run = std::move(run), .bound = static_cast<int64_t>(context.MemoryLimit)};
      break;
    // The limit is held in seconds, so the default of 10 minutes is reported as 600.
    case platform::ErrorKind::kTimedOut:
      *fault = fault::ToolTimedOut{.run = std::move(run), .seconds = context.TimeLimit.count()};
      break;
    default: *fault = fault::ToolFailed{std::move(run)}; break;
  }
  return result;
}

}  // namespace

Fault RunMagick(const InvocationContext& context, std::vector<std::string> args) {
  Fault fault;
  // The returned result is dropped: on failure the fault already holds the output.
  RunEchoed(context, std::move(args), /*separate_error_output=*/false, &fault);
  return fault;
}

Fault QueryMagick(const InvocationContext& context, std::vector<std::string> args, std::string* answer) {
  Fault fault;
  // A failed query leaves the answer empty rather than partial; what it printed is in the fault.
  platform::ProcessResult result = RunEchoed(context, std::move(args), /*separate_error_output=*/true, &fault);
  *answer = fault.ok() ? std::move(result.output) : std::string();
  return fault;
}

}  // namespace converter
