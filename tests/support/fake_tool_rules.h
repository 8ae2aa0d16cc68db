// The rules the two stand-ins for ImageMagick's `magick` (and for
// rsvg-convert) follow: the child program tests/tools/fake_magick.cpp, which
// the end-to-end suites start, and the in-memory image tool
// tests/support/fake_image_tool.h, which the engine's unit tests run. Each
// reads its script in its own way (the child from its environment, the
// in-memory tool from the test) and runs its own file writes and output;
// what a run answers is decided here, once for both:
//   "-version" alone     prints "Version: ..." and ends with version_status;
//   "-list resource"     prints resource_list;
//   "-list format"       prints a format list whose SVG line ends in
//                        svg_coder;
//   an argument holding fail_on
//                        prints fail_output to standard error and ends with
//                        fail_status, or as fail_as says;
//   a last argument "info:" (a probe)
//                        writes no file: prints size_answer when an argument
//                        is "-ping", else dense_probe_answer when one is
//                        "-density", else probe_answer;
//   otherwise            writes a small real image at the run's output path
//                        (tests/support/fake_images.h; a PNG's header states
//                        written_size when that is set): ImageMagick's last
//                        argument ("%%" read as "%") and each "-write" (a
//                        coder prefix taken off, raw RGBA and PNG32 of the
//                        size before them: FakeWrites), the renderer's
//                        argument after "--output"; but when an argument
//                        holds break_on, it ends well leaving what break_as
//                        says of the file whose name ends in break_on (one
//                        of several bitmaps "-write" names), else of the
//                        last.
// A run with an argument holding one of slow_on's texts waits that long
// first, so that runs started side by side end in the test's order.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// How a run holding fail_on ends.
enum class FakeFailAs {
  kExitStatus,   // with fail_status
  kTimeLimit,    // ended at its time bound (in process only)
  kMemoryLimit,  // ended by its memory bound, with fail_status (in process only)
};

// What a run holding break_on leaves at its output path.
enum class FakeBreakAs {
  kCut,         // the first half of the file, status 0
  kEmpty,       // 0 bytes, status 0
  kMissing,     // no file, status 0
  kText,        // a line of text under the image's name, status 0
  kCutAndFail,  // the first half, exit status 1: a tool killed mid-write
};

// What a stand-in answers.
struct FakeToolScript {
  int version_status = 0;
  std::string resource_list;
  std::string svg_coder = "(RSVG 2.40.20)";
  std::string fail_on;
  // fail_on must be a whole argument, not a part of one: a number that a
  // random folder name could hold too.
  bool fail_on_whole_argument = false;
  FakeFailAs fail_as = FakeFailAs::kExitStatus;
  int fail_status = 1;
  std::string fail_output = "fake magick: failed\n";
  std::string probe_answer;
  std::string dense_probe_answer;
  std::string size_answer;
  std::string written_size;  // "WxH": the size a written PNG's header states; empty: 1x1
  std::string break_on;
  FakeBreakAs break_as = FakeBreakAs::kCut;
  std::vector<std::pair<std::string, std::chrono::milliseconds>> slow_on;
};

// How a run ends: its exit status, what it printed, and, for a run that
// fails by fail_on, how the ending is to be told.
struct FakeRunEnd {
  int exit_status = 0;
  std::string output;        // standard output
  std::string error_output;  // standard error
  bool failed_by_script = false;
  FakeFailAs failed_as = FakeFailAs::kExitStatus;
};

// Writes `bytes` as the whole file at `path` (UTF-8); false when it cannot.
using FakeFileWriter = std::function<bool(const std::string& path, const std::string& bytes)>;

// How a run of `args` ends under `script`, its file written through `write`.
// `renderer`: the run is rsvg-convert's, not ImageMagick's.
FakeRunEnd RunFakeTool(const FakeToolScript& script, const std::vector<std::string>& args, bool renderer,
                       const FakeFileWriter& write);

// How long a run of `args` waits before it answers: the delay of the first
// slow_on text one of its arguments holds, else none.
std::chrono::milliseconds FakeRunDelay(const FakeToolScript& script, const std::vector<std::string>& args);

}  // namespace testing_support
