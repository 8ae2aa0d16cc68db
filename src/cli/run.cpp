#include "cli/run.h"

#include <memory>
#include <optional>
#include <utility>

#include "cli/command_line.h"
#include "cli/console_reporter.h"
#include "cli/help.h"
#include "cli/output_choice.h"
#include "cli/print.h"
#include "cli/source_resolution.h"
#include "converter/invocation.h"
#include "messages/command_line_errors.h"
#include "messages/console_voice.h"
#include "messages/help_text.h"
#include "pipeline/engine.h"
#include "platform/interruption.h"
#include "tools/imagemagick_check.h"
#include "tools/svg_renderer.h"

namespace cli {
namespace {

// The outputs the command line asks for.
converter::OutputSelection SelectionFor(const Options& options, const OutputChoice& target) {
  return {.app_icon = !options.no_ico,
          .favicon = !options.no_favicon,
          .wizard_images = !options.no_wizard,
          .wizard_small_images = !options.no_small,
          .app_icon_sizes = target.icon_sizes,
          .bitmap_format = target.format,
          .inno_target = target.inno,
          .wizard_layout = target.wizard,
          .dark_images = target.dark_images,
          .back_images = target.back_images,
          .dark_back_images = target.dark_back_images};
}

// The conversion the command line asks for. ImageMagick is started as a
// child process by its bare name, sharing the console, each command echoed
// under -verbose; the -output text is used as typed, and only that folder
// is created.
pipeline::Request RequestFor(const Options& options, const converter::OutputSelection& selection,
                             const std::string& source, const std::string& dark_source, const std::string& back_source,
                             const std::string& dark_back_source) {
  pipeline::Request request;
  request.source = source;
  request.dark_source = dark_source;
  request.back_source = back_source;
  request.dark_back_source = dark_back_source;
  request.output_dir = options.output;
  request.margin = options.margin;
  request.margin_percent = options.margin_percent;
  request.trim = !options.no_trim;
  request.outputs = selection;
  request.svg_renderer = tools::FindSvgRenderer().value_or("");
  request.find_imagemagick = [verbose = options.is_verbose()]() -> std::optional<converter::InvocationContext> {
    const std::shared_ptr<converter::ImageTool> tool = converter::ChildProcesses();
    std::string program;
    if (!tools::console::checkImageMagick(*tool, &program)) return std::nullopt;
    converter::CommandEcho echo;
    if (verbose) {
      echo = [](const std::string& shown, const std::vector<std::string>& args) {
        PrintLine(messages::CommandEchoLine(shown, args));
      };
    }
    return converter::ConsoleContext(tool, program, std::move(echo));
  };
  return request;
}

}  // namespace

int RunMain(const std::vector<std::string>& args) {
  Options options;
  if (!ParseCommandLine(args, &options)) return 2;
  if (options.wants_help()) {
    printHelp();
    return 0;
  }
  OutputChoice target;
  std::string target_error;
  if (!SettleOutputChoice(options, &target, &target_error)) {
    PrintLine(target_error);
    return 2;
  }
  if (options.positional.empty()) {
    PrintLines({messages::NoSourceLine(), "", messages::UsageLine()});
    return 1;
  }

  std::string source;
  if (!ResolveSource(options.positional.front(), &source)) return 1;
  std::string dark_source;
  if (!options.dark.empty() && !ResolveSource(options.dark, &dark_source)) return 1;
  std::string back_source;
  if (!options.back.empty() && !ResolveSource(options.back, &back_source)) return 1;
  std::string dark_back_source;
  if (!options.back_dark.empty() && !ResolveSource(options.back_dark, &dark_back_source)) return 1;

  const converter::OutputSelection selection = SelectionFor(options, target);
  ConsoleReporter reporter(selection);
  const bool completed =
      pipeline::RunRequest(RequestFor(options, selection, source, dark_source, back_source, dark_back_source), reporter)
          .completed;
  // An interrupted run has cleaned up by now: it ends with the status of
  // its interruption (128 and the signal).
  const platform::Interruption interruption = platform::InterruptionSeen();
  platform::InterruptionCleanupDone();
  if (interruption != platform::Interruption::kNone) return platform::InterruptionExitStatus(interruption);
  return completed ? 0 : 1;
}

}  // namespace cli
