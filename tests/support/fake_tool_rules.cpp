/*
 * Decides how a fake run ends by testing its arguments in a fixed order: the fixed queries, then
 * the scripted failure, then probes, and last the writing of files. RunFakeTool returns the ending
 * as a value, and files leave only through the caller's writer, so the same rules serve a real
 * process and an in-memory tool. No state is kept between runs. FakeRunDelay only names the wait;
 * the caller has to do the waiting.
 */
#include "fake_tool_rules.h"

#include "fake_images.h"

namespace testing_support {
namespace {

bool AnyHolds(const std::vector<std::string>& args, const std::string& text) {
  // find() reports an empty text in every argument, so without this test an unset fail_on or
  // break_on would hit every run that has arguments.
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
    // Skips the second sign of a pair: "50%%.png" becomes "50%.png" and "%%%" becomes "%%", while
    // a lone "%" stays.
    if (arg[i] == '%' && i + 1 < arg.size() && arg[i + 1] == '%') ++i;
  }
  return name;
}

// The file a run writes: ImageMagick's last argument, the renderer's output.
std::string OutputArgument(const std::vector<std::string>& args, bool renderer) {
  if (!renderer) return args.empty() ? "" : WrittenName(args.back());
  // Stops one short of the end, so a trailing "--output" without a value gives an empty name
  // instead of a read past the end.
  for (size_t i = 0; i + 1 < args.size(); ++i) {
    if (args[i] == "--output") return args[i + 1];
  }
  return "";
}

FakeRunEnd Ended(int exit_status, std::string output = "", std::string error_output = "") {
  return FakeRunEnd{.exit_status = exit_status, .output = std::move(output), .error_output = std::move(error_output)};
}

// A run that writes its output file, or leaves what break_as says.
FakeRunEnd WriteOutput(const FakeToolScript& script, const std::vector<std::string>& args, bool renderer,
                       const FakeFileWriter& write) {
  std::vector<std::pair<std::string, std::string>> files;
  if (renderer) {
    const std::string output = OutputArgument(args, renderer);
    files.emplace_back(output, FakeImageFor(output, script.written_size));
  } else {
    files = FakeWrites(args, OutputArgument(args, renderer), script.written_size);
  }
  // The file broken: the one whose name ends in break_on (a picture that
  // "-write" names among others), else the run's own, the last.
  size_t broken = files.size();
  if (AnyHolds(args, script.break_on)) {
    // Cannot wrap below zero: RunFakeTool sends no empty argument vector here, and FakeWrites
    // lists a file for the last argument.
    broken = files.size() - 1;
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string& name = files[i].first;
      if (name.size() >= script.break_on.size() &&
          name.compare(name.size() - script.break_on.size(), script.break_on.size(), script.break_on) == 0) {
        // The first match wins: with break_on "-16.rgba", logo.ico-16.rgba is broken and
        // logo.ico-32.rgba is written whole.
        broken = i;
        break;
      }
    }
  }
  // The files "-write" names come first; the last argument's is the run's.
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string& written = files[i].first;
    std::string image = files[i].second;
    if (i == broken) {
      switch (script.break_as) {
        // `continue` goes on with the loop over the files, not the switch: this file never reaches
        // the writer, but those after it still do.
        case FakeBreakAs::kMissing: continue;
        case FakeBreakAs::kEmpty: image.clear(); break;
        case FakeBreakAs::kText: image = "not an image\n"; break;
        case FakeBreakAs::kCut: image.resize(image.size() / 2); break;
        // Returns at once, so files later in the list are not written.
        case FakeBreakAs::kCutAndFail:
          image.resize(image.size() / 2);
          write(written, image);
          return Ended(1, "", "fake magick: ended mid-write\n");
      }
    }
    if (!write(written, image)) return Ended(1, "", "fake magick: cannot write " + written + "\n");
  }
  return Ended(0);
}

}  // namespace

FakeRunEnd RunFakeTool(const FakeToolScript& script, const std::vector<std::string>& args, bool renderer,
                       const FakeFileWriter& write) {
  // Compares the whole vector, so "-version" beside another argument is an ordinary run. These
  // queries are answered before fail_on is looked at and therefore cannot be failed by it.
  if (args == std::vector<std::string>{"-version"}) {
    return Ended(script.version_status, "Version: ImageMagick 7.1.1-0 (fake)\n");
  }
  if (args == std::vector<std::string>{"-list", "resource"}) return Ended(0, script.resource_list);
  if (args == std::vector<std::string>{"-list", "format"}) {
    return Ended(0,
                 "   Format  Mode  Description\n"
                 "-------------------------------------------------------------------------------\n"
                 "      PNG* rw-   Portable Network Graphics (libpng 1.6.39)\n"
                 "      SVG  rw+   Scalable Vector Graphics " +
                     script.svg_coder + "\n");
  }
  // As a whole argument, "16" matches a size of 16 but not a path such as "/tmp/a163/x.png". The
  // test for empty is needed here because AnyIs would match an empty argument.
  const bool fails = script.fail_on_whole_argument ? !script.fail_on.empty() && AnyIs(args, script.fail_on)
                                                   : AnyHolds(args, script.fail_on);
  // Comes before the probe answers, so a probe can be made to fail too. The limits are only
  // reported in failed_as; the caller has to act them out.
  if (fails) {
    FakeRunEnd end = Ended(script.fail_status, "", script.fail_output);
    end.failed_by_script = true;
    end.failed_as = script.fail_as;
    return end;
  }
  if (!args.empty() && args.back() == "info:") {
    return Ended(0, AnyIs(args, "-ping")      ? script.size_answer
                    : AnyIs(args, "-density") ? script.dense_probe_answer
                                              : script.probe_answer);
  }
  if (args.empty()) return Ended(0);
  return WriteOutput(script, args, renderer, write);
}

std::chrono::milliseconds FakeRunDelay(const FakeToolScript& script, const std::vector<std::string>& args) {
  // The order of slow_on decides, not the length of the delay, so a narrower text belongs before a
  // wider one that also matches.
  for (const auto& [text, delay] : script.slow_on) {
    if (AnyHolds(args, text)) return delay;
  }
  return std::chrono::milliseconds(0);
}

}  // namespace testing_support
