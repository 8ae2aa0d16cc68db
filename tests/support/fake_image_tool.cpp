/*
 * Plays an image program without starting a process: Run looks the program up, records the call,
 * waits the scripted delay and turns the outcome of RunFakeTool into a ProcessResult. The known
 * names and the recorded calls share one mutex, so runs may come from several threads. The script
 * is read outside that lock, so it should not change while a run is under way.
 */
#include "fake_image_tool.h"

#include <fstream>

#include "platform/interruption.h"
#include "platform/process_status.h"
#include "test_support.h"

namespace testing_support {
namespace {

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(FromUtf8(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << bytes;
  // Flushing here brings a failed write to light while it can still be returned.
  return static_cast<bool>(out.flush());
}

// A run that started and ended by itself as `end` says, as RunProcess tells
// it under `options`.
platform::ProcessResult Ended(const platform::ProcessOptions& options, const FakeRunEnd& end) {
  platform::ProcessResult result;
  result.end = platform::child::Exited{end.exit_status};
  if (options.capture_output) {
    // Without separate error output the error text follows the whole output: "a" and "b" give
    // "ab".
    result.output = options.separate_error_output ? end.output : end.output + end.error_output;
    if (options.separate_error_output) result.error_output = end.error_output;
  }
  // Has to come before the switch, because the memory limit case builds its status from this one.
  if (end.exit_status != 0) result.status = platform::ExitStatusFailure(end.exit_status);
  if (!end.failed_by_script) return result;
  switch (end.failed_as) {
    case FakeFailAs::kExitStatus: break;
    case FakeFailAs::kTimeLimit:
      // A time limit replaces the exit status in both end and status; output captured above stays.
      result.end = platform::child::TimedOut{};
      result.status = platform::TimedOut(options.timeout);
      break;
    case FakeFailAs::kMemoryLimit: result.status = platform::MemoryLimitReached(result.status); break;
  }
  return result;
}

}  // namespace

FakeImageTool::FakeImageTool() : programs_{"magick"}, renderers_{"rsvg-convert"} {}

void FakeImageTool::AddProgram(const std::string& program) {
  const std::lock_guard<std::mutex> lock(mutex_);
  programs_.insert(program);
}

void FakeImageTool::AddRenderer(const std::string& program) {
  const std::lock_guard<std::mutex> lock(mutex_);
  renderers_.insert(program);
}

platform::ProcessResult FakeImageTool::Run(const converter::MagickCommand& command) {
  bool known = false;
  bool renderer = false;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A renderer is known without AddProgram, and a name in both sets runs as a renderer.
    renderer = renderers_.count(command.program) > 0;
    known = renderer || programs_.count(command.program) > 0;
    // Only a run that starts is recorded, as a child records itself.
    if (known && platform::InterruptionSeen() == platform::Interruption::kNone) {
      calls_.push_back({command.program, command.args, command.options, std::this_thread::get_id()});
    }
  }
  platform::ProcessResult result;
  // As RunProcess: nothing starts after an interruption, and a program the
  // search does not find never starts (named the POSIX way).
  if (platform::InterruptionSeen() != platform::Interruption::kNone) {
    // Checked before the name, so an unknown program also reports the interruption once one is
    // seen.
    result.status = platform::Interrupted();
    return result;
  }
  if (!known) {
    result.status = platform::ProgramNotFound(command.program, "$PATH");
    return result;
  }
  // Sleeps after the lock is released, so that parallel runs overlap instead of queuing.
  std::this_thread::sleep_for(FakeRunDelay(script, command.args));
  return Answer(command, renderer);
}

platform::ProcessResult FakeImageTool::Answer(const converter::MagickCommand& command, bool renderer) const {
  // The tool gets WriteBytes to write its files with.
  return Ended(command.options, RunFakeTool(script, command.args, renderer, WriteBytes));
}

std::vector<FakeImageTool::Call> FakeImageTool::Calls() const {
  // Returns a copy, which the caller can walk while other runs add calls.
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<std::vector<std::string>> FakeImageTool::RunsAsWritten() const {
  std::vector<std::vector<std::string>> runs;
  // Goes through Calls, which takes the lock; holding the mutex here as well would lock it twice.
  for (const Call& call : Calls()) runs.push_back(call.args);
  return runs;
}

std::vector<std::vector<std::string>> FakeImageTool::Runs() const {
  std::vector<std::vector<std::string>> runs = RunsAsWritten();
  for (std::vector<std::string>& run : runs) {
    // Changes only the copy, so RunsAsWritten still gives the arguments as they came.
    for (std::string& arg : run) arg = WithoutWorkFolder(arg);
  }
  return runs;
}

void FakeImageTool::Forget() {
  // Only the calls go; added programs and renderers stay known.
  const std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

}  // namespace testing_support
