// What one ImageMagick step costs orvik beyond the child's own work: the
// child is the fake magick, which does next to nothing, so the figures are
// the price of starting a child, capturing its output and waiting for it.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bench_env.h"
#include "converter/invocation.h"
#include "converter/operations.h"
#include "platform/paths.h"
#include "platform/process.h"

extern char** environ;

namespace {

// The floor: posix_spawn of an absolute path, one pipe for both streams,
// read to its end, waitpid. No search, no time bound, no error texts.
void BM_SpawnFloor(benchmark::State& state) {
  const std::string program = bench::FakeMagickPath();
  char* argv[] = {const_cast<char*>("magick"), const_cast<char*>("-version"), nullptr};
  for (auto _ : state) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
      state.SkipWithError("pipe2 failed");
      break;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::string output;
    char buffer[16384];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    if (error != 0 || waitpid(pid, &status, 0) != pid || status != 0) {
      state.SkipWithError("the fake magick did not run");
      break;
    }
    benchmark::DoNotOptimize(output);
  }
}
BENCHMARK(BM_SpawnFloor)->Unit(benchmark::kMicrosecond)->UseRealTime();

// platform::RunProcess with captured output and no time bound.
void BM_RunProcessCaptured(benchmark::State& state) {
  const std::string program = bench::FakeMagickPath();
  const platform::ProcessOptions options;
  for (auto _ : state) {
    platform::ProcessResult result = platform::RunProcess(program, {"-version"}, options);
    if (!result.succeeded() || result.output.empty()) {
      state.SkipWithError(("the fake magick did not run: " + result.status.message()).c_str());
      break;
    }
    benchmark::DoNotOptimize(result.output);
  }
}
BENCHMARK(BM_RunProcessCaptured)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same with the options of an image step: the time bound adds a
// watchdog thread that waits on a condition variable.
void BM_RunProcessCapturedTimeBound(benchmark::State& state) {
  const converter::MagickCommand command =
      converter::magickCmd(converter::ConsoleContext(converter::ChildProcesses(), bench::FakeMagickPath()),
                           {"-version"});
  for (auto _ : state) {
    platform::ProcessResult result = platform::RunProcess(command.program, command.args, command.options);
    if (!result.succeeded() || result.output.empty()) {
      state.SkipWithError(("the fake magick did not run: " + result.status.message()).c_str());
      break;
    }
    benchmark::DoNotOptimize(result.output);
  }
}
BENCHMARK(BM_RunProcessCapturedTimeBound)->Unit(benchmark::kMicrosecond)->UseRealTime();

// One image step exactly as the console program runs it: createPNG in the
// console context, the bare name searched along PATH, the image steps' time
// bound, output captured. The fake writes a small file at the output path.
void BM_ConsoleImageStep(benchmark::State& state) {
  const bench::ScratchDir scratch;
  const bench::ScopedPath path(platform::paths::Dir(bench::FakeMagickPath()) + ":" + bench::PathWithout("magick"));
  const converter::InvocationContext context = converter::ConsoleContext(converter::ChildProcesses(), "magick");
  const std::string input = scratch.path() + "/logo-processed.png";
  const std::string output = scratch.path() + "/logo-55.png";
  for (auto _ : state) {
    const converter::Fault fault = converter::createPNG(context, input, output, 55, 55);
    if (!fault.ok()) {
      const converter::fault::ToolRun* run = converter::ToolRunOf(fault);
      state.SkipWithError(("the image step failed (fault kind " + std::to_string(fault.index()) +
                           (run ? "): " + run->cause.message() + ": " + run->output : ")"))
                              .c_str());
      break;
    }
  }
}
BENCHMARK(BM_ConsoleImageStep)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
