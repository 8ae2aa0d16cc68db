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
// It answers as tests/tools/fake_magick does, which the end-to-end suites
// start as a child process:
//   "-version" alone     version_status (Version: ... printed when captured);
//   "-list resource"     resource_list;
//   "-list format"       a format list whose SVG line ends in svg_coder;
//   an argument holding fail_on
//                        fails as fail_as says, with fail_output on standard
//                        error;
//   a last argument "info:" (a probe)
//                        probe_answer, dense_probe_answer when an argument is
//                        "-density", size_answer when one is "-ping";
//   otherwise            the image file at the run's output path: ImageMagick's
//                        last argument ("%%" read as "%"), the renderer's
//                        argument after "--output"; but when an argument
//                        holds break_on, it ends well leaving what break_as
//                        says.
#pragma once

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "converter/image_tool.h"

namespace testing_support {

class FakeImageTool : public converter::ImageTool {
 public:
  // How a run holding fail_on ends.
  enum class FailAs {
    kExitStatus,   // with fail_status
    kTimeLimit,    // ended at its time bound (kTimedOut)
    kMemoryLimit,  // ended by its memory bound, with fail_status (kMemoryLimit)
  };
  // What a run holding break_on leaves at its output path.
  enum class BreakAs {
    kCut,         // the first half of the file, status 0
    kEmpty,       // 0 bytes, status 0
    kMissing,     // no file, status 0
    kText,        // a line of text under the image's name, status 0
    kCutAndFail,  // the first half, exit status 1: a tool killed mid-write
  };

  // What the fake answers; set it before a run, read by the runs.
  struct Script {
    int version_status = 0;
    std::string resource_list;
    std::string svg_coder = "(RSVG 2.40.20)";
    std::string fail_on;
    FailAs fail_as = FailAs::kExitStatus;
    int fail_status = 1;
    std::string fail_output = "fake magick: failed\n";
    std::string probe_answer;
    std::string dense_probe_answer;
    std::string size_answer;
    std::string written_size;  // "WxH": the size a written PNG's header states; empty: 1x1
    std::string break_on;
    BreakAs break_as = BreakAs::kCut;
    // A run with an argument holding the text waits that long before it
    // ends, so that runs started side by side end in the test's order.
    std::vector<std::pair<std::string, std::chrono::milliseconds>> slow_on;
  };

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
