#include "fake_image_tool.h"

#include <fstream>

#include "fake_images.h"
#include "platform/interruption.h"
#include "platform/process_status.h"
#include "test_support.h"

namespace testing_support {
namespace {

bool AnyHolds(const std::vector<std::string>& args, const std::string& text) {
  if (text.empty()) return false;
  for (const std::string& arg : args) {
    if (arg.find(text) != std::string::npos) return true;
  }
  return false;
}

bool AnyIs(const std::vector<std::string>& args, const std::string& text) {
  for (const std::string& arg : args) {
    if (arg == text) return true;
  }
  return false;
}

// ImageMagick writes "%%" in the name of a file it writes as one "%".
std::string WrittenName(const std::string& arg) {
  std::string name;
  for (size_t i = 0; i < arg.size(); ++i) {
    name += arg[i];
    if (arg[i] == '%' && i + 1 < arg.size() && arg[i + 1] == '%') ++i;
  }
  return name;
}

// The file a run writes: ImageMagick's last argument, the renderer's output.
std::string OutputArgument(const std::vector<std::string>& args, bool renderer) {
  if (!renderer) return args.empty() ? "" : WrittenName(args.back());
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--output") return args[i + 1];
  }
  return "";
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(FromUtf8(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out << bytes;
  return static_cast<bool>(out.flush());
}

// A run that started and ended by itself with `exit_status`, having printed
// `out` to standard output and `err` to standard error, as RunProcess tells
// it under `options`.
platform::ProcessResult Ended(const platform::ProcessOptions& options, int exit_status, const std::string& out,
                              const std::string& err) {
  platform::ProcessResult result;
  result.started = true;
  result.exit_status = exit_status;
  if (options.capture_output) {
    result.output = options.separate_error_output ? out : out + err;
    if (options.separate_error_output) result.error_output = err;
  }
  if (exit_status != 0) result.status = platform::ExitStatusFailure(exit_status);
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
    result.status = platform::Interrupted();
    return result;
  }
  if (!known) {
    result.status = platform::ProgramNotFound(command.program, "$PATH");
    return result;
  }
  for (const auto& [text, delay] : script.slow_on) {
    if (AnyHolds(command.args, text)) {
      std::this_thread::sleep_for(delay);
      break;
    }
  }
  return Answer(command, renderer);
}

platform::ProcessResult FakeImageTool::Answer(const converter::MagickCommand& command, bool renderer) const {
  const std::vector<std::string>& args = command.args;
  const platform::ProcessOptions& options = command.options;
  if (args == std::vector<std::string>{"-version"}) {
    return Ended(options, script.version_status, "Version: ImageMagick 7.1.1-0 (fake)\n", "");
  }
  if (args == std::vector<std::string>{"-list", "resource"}) return Ended(options, 0, script.resource_list, "");
  if (args == std::vector<std::string>{"-list", "format"}) {
    return Ended(options, 0,
                 "   Format  Mode  Description\n"
                 "-------------------------------------------------------------------------------\n"
                 "      PNG* rw-   Portable Network Graphics (libpng 1.6.39)\n"
                 "      SVG  rw+   Scalable Vector Graphics " +
                     script.svg_coder + "\n",
                 "");
  }
  if (AnyHolds(args, script.fail_on)) {
    platform::ProcessResult result = Ended(options, script.fail_status, "", script.fail_output);
    switch (script.fail_as) {
      case FailAs::kExitStatus: break;
      case FailAs::kTimeLimit:
        result.timed_out = true;
        result.exit_status = -1;
        result.status = platform::TimedOut(options.timeout);
        break;
      case FailAs::kMemoryLimit: result.status = platform::MemoryLimitReached(result.status); break;
    }
    return result;
  }
  if (!args.empty() && args.back() == "info:") {
    const std::string& answer = AnyIs(args, "-ping")      ? script.size_answer
                                : AnyIs(args, "-density") ? script.dense_probe_answer
                                                          : script.probe_answer;
    return Ended(options, 0, answer, "");
  }
  if (args.empty()) return Ended(options, 0, "", "");
  std::vector<std::pair<std::string, std::string>> files;
  if (renderer) {
    const std::string output = OutputArgument(args, renderer);
    files.emplace_back(output, FakeImageFor(output, script.written_size));
  } else {
    files = FakeWrites(args, OutputArgument(args, renderer), script.written_size);
  }
  for (size_t i = 0; i + 1 < files.size(); ++i) WriteBytes(files[i].first, files[i].second);
  const std::string written = files.back().first;
  std::string image = files.back().second;
  if (AnyHolds(args, script.break_on)) {
    switch (script.break_as) {
      case BreakAs::kMissing: return Ended(options, 0, "", "");
      case BreakAs::kEmpty: image.clear(); break;
      case BreakAs::kText: image = "not an image\n"; break;
      case BreakAs::kCut: image.resize(image.size() / 2); break;
      case BreakAs::kCutAndFail:
        image.resize(image.size() / 2);
        WriteBytes(written, image);
        return Ended(options, 1, "", "fake magick: ended mid-write\n");
    }
  }
  if (!WriteBytes(written, image)) return Ended(options, 1, "", "fake magick: cannot write " + written + "\n");
  return Ended(options, 0, "", "");
}

std::vector<FakeImageTool::Call> FakeImageTool::Calls() const {
  const std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<std::vector<std::string>> FakeImageTool::RunsAsWritten() const {
  std::vector<std::vector<std::string>> runs;
  for (const Call& call : Calls()) runs.push_back(call.args);
  return runs;
}

std::vector<std::vector<std::string>> FakeImageTool::Runs() const {
  std::vector<std::vector<std::string>> runs = RunsAsWritten();
  for (std::vector<std::string>& run : runs) {
    for (std::string& arg : run) arg = WithoutWorkFolder(arg);
  }
  return runs;
}

void FakeImageTool::Forget() {
  const std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
}

}  // namespace testing_support
