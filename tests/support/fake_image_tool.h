// An in-memory stand-in for the image tools (converter::ImageTool), for the
// unit tests of the engine and of the window's Convert button: no child
// process runs. It records each run (program, argument vector, options,
// thread) exactly as given, answers the queries from what the test set, and
// "writes" the file a run names as small real images, so that the checks of
// written files read real bytes: a 1x1 PNG (its header may state another
// size), an icon holding it, a 1x1 24-bit BMP. Told to, it fails the run of
// a given step: an exit status, the time bound, the memory bound, a cut,
// empty, missing or mislabelled output, or a program that is not there.
//
// What a run answers follows the rules it shares with tests/tools/fake_magick,
// the child program the end-to-end suites start: tests/support/fake_tool_rules.h.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "converter/image_tool.h"
#include "fake_tool_rules.h"

namespace testing_support {

class FakeImageTool : public converter::ImageTool {
 public:
  // How a run holding fail_on ends, what a run holding break_on leaves, and
  // what the fake answers (set it before a run, read by the runs): the rules
  // of tests/support/fake_tool_rules.h.
  using FailAs = FakeFailAs;
  using BreakAs = FakeBreakAs;
  using Script = FakeToolScript;

  struct Call {
    std::string program;
    std::vector<std::string> args;
    platform::ProcessOptions options;
    std::thread::id thread;
  };

  // The ImageMagick it stands in for answers to "magick", the SVG renderer
  // to "rsvg-convert"; other names are added with AddProgram and
  // AddRenderer. Any other program is not found.
  FakeImageTool();
  void AddProgram(const std::string& program);
  void AddRenderer(const std::string& program);

  platform::ProcessResult Run(const converter::MagickCommand& command) override;

  Script script;

  // Every run that started so far (not one of a program not found), in the
  // order they started.
  std::vector<Call> Calls() const;
  // Their argument vectors as given, and with the run's own folder left
  // out of every path (testing_support::WithoutWorkFolder).
  std::vector<std::vector<std::string>> RunsAsWritten() const;
  std::vector<std::vector<std::string>> Runs() const;
  // Forgets the runs so far.
  void Forget();

 private:
  platform::ProcessResult Answer(const converter::MagickCommand& command, bool renderer) const;

  mutable std::mutex mutex_;
  std::set<std::string> programs_;
  std::set<std::string> renderers_;
  std::vector<Call> calls_;
};

}  // namespace testing_support
