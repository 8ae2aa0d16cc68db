#include "cli/run.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "cli/command_line.h"
#include "cli/console_out.h"
#include "cli/console_reporter.h"
#include "cli/help.h"
#include "cli/include_file.h"
#include "cli/inno_setup_choice.h"
#include "cli/json_report.h"
#include "cli/output_choice.h"
#include "cli/source_resolution.h"
#include "cli/wizard_settings.h"
#include "converter/inno_script.h"
#include "converter/invocation.h"
#include "messages/build_lines.h"
#include "messages/command_line_errors.h"
#include "messages/console_voice.h"
#include "messages/help_text.h"
#include "pipeline/engine.h"
#include "platform/console.h"
#include "platform/files.h"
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
// The sources of a run: the source, and the dark and background ones
// (empty: none).
struct Sources {
  std::string source;
  std::string dark;
  std::string back;
  std::string dark_back;
};

pipeline::Request RequestFor(const Options& options, const converter::OutputSelection& selection,
                             const Sources& sources, ConsoleOut& out) {
  pipeline::Request request;
  request.source = sources.source;
  request.dark_source = sources.dark;
  request.back_source = sources.back;
  request.dark_back_source = sources.dark_back;
  request.output_dir = options.output;
  request.margin = options.margin;
  request.margin_percent = options.margin_percent;
  request.trim = !options.no_trim;
  request.outputs = selection;
  request.svg_renderer = tools::FindSvgRenderer().value_or("");
  request.find_imagemagick = [verbose = options.is_verbose(), &out]() -> std::optional<converter::InvocationContext> {
    const std::shared_ptr<converter::ImageTool> tool = converter::ChildProcesses();
    std::string program;
    if (!tools::console::CheckImageMagickOnPath(*tool, &program)) return std::nullopt;
    converter::CommandEcho echo;
    if (verbose) {
      echo = [&out](const std::string& shown, const std::vector<std::string>& args) {
        out.Line(messages::CommandEchoLine(shown, args));
      };
    }
    return converter::ConsoleContext(tool, program, std::move(echo));
  };
  return request;
}

ReportMode ModeOf(const Options& options) {
  if (options.json) return ReportMode::kJson;
  return options.quiet ? ReportMode::kQuiet : ReportMode::kFull;
}

// The arguments after the source that look like options: they stay
// ignored, and the report says so.
std::vector<std::string> OptionsAfterSource(const std::vector<std::string>& positional) {
  std::vector<std::string> found;
  for (size_t i = 1; i < positional.size(); ++i) {
    if (positional[i].size() > 1 && positional[i].front() == '-') found.push_back(positional[i]);
  }
  return found;
}

// The wizard settings of -wizard-style and -wizard-size.
WizardSettings CommandLineWizardSettings(const Options& options) {
  WizardSettings settings;
  if (!options.wizard_style.empty()) settings.style = options.wizard_style;
  if (!options.wizard_size.empty()) settings.size_percent = options.wizard_size;
  return settings;
}

// The wizard settings of -script (with the command line's, which win), or
// the error line when the script cannot be read.
std::variant<SettledWizardSettings, RefusedChoice> ReadScriptSettings(const std::string& script,
                                                                      const WizardSettings& command_line) {
  std::string text;
  if (const platform::Status status = platform::ReadWholeFile(script, &text); !status.ok()) {
    return RefusedChoice{messages::ScriptNotReadLine(script, status)};
  }
  return SettleWizardSettings(converter::ReadScriptWizardSettings(text), command_line);
}

// The script's own style and size, where the command line gives none and
// a target is there to size the pictures for: its WizardStyle's first word
// ("modern dynamic" is modern) and its WizardSizePercent, each only when
// Orvik reads it (others are left to Setup's defaults).
void TakeScriptLayout(const WizardSettings& script, Options* settled) {
  if (settled->wizard_style.empty() && script.style) {
    const std::string word = script.style->substr(0, script.style->find(' '));
    if (converter::ParseWizardStyle(word)) settled->wizard_style = word;
  }
  if (settled->wizard_size.empty() && script.size_percent && converter::ParseWizardSize(*script.size_percent)) {
    settled->wizard_size = *script.size_percent;
  }
}

class Run {
 public:
  explicit Run(const Options& options) : options_(options), out_(ModeOf(options)) {}

  int Main();

 private:
  // The status the program ends with: the JSON document is written first,
  // and a report standard output did not take is an error of its own.
  int Finish(int status);
  // After a run that reached its end: the include file of -iss, and the
  // status -strict asks for.
  int Completed(const ConsoleReporter& reporter, const WizardSettings& wizard);

  Options options_;
  ConsoleOut out_;
  RunRecord record_;
};

int Run::Finish(int status) {
  if (out_.mode() == ReportMode::kJson) {
    out_.Document(JsonReport(record_, out_.warnings(), out_.errors(), status));
  }
  if (out_.write_failed()) {
    platform::WriteStderr(messages::StdoutFailedLine() + "\n");
    return status == 0 ? 1 : status;
  }
  return status;
}

int Run::Main() {
  const std::variant<InnoSetupChoice, RefusedChoice> inno_choice =
      SettleInnoSetupChoice(options_.inno, tools::SystemInnoSetupPlaces());
  if (const auto* refused = std::get_if<RefusedChoice>(&inno_choice)) {
    out_.Error(refused->error_line);
    return Finish(1);
  }
  const InnoSetupChoice& inno = std::get<InnoSetupChoice>(inno_choice);
  SettledWizardSettings wizard{.values = CommandLineWizardSettings(options_)};
  if (!options_.script.empty()) {
    const std::variant<SettledWizardSettings, RefusedChoice> read =
        ReadScriptSettings(options_.script, CommandLineWizardSettings(options_));
    if (const auto* refused = std::get_if<RefusedChoice>(&read)) {
      out_.Error(refused->error_line);
      return Finish(1);
    }
    wizard = std::get<SettledWizardSettings>(read);
  }
  // The options the pictures are made for: the Inno Setup found, and the
  // script's settings where the command line gives none.
  Options settled = options_;
  settled.inno = inno.version;
  if (!inno.version.empty()) TakeScriptLayout(wizard.values, &settled);
  const std::variant<OutputChoice, RefusedChoice> choice = SettleOutputChoice(settled);
  if (const auto* refused = std::get_if<RefusedChoice>(&choice)) {
    out_.Error(refused->error_line);
    return Finish(2);
  }
  const OutputChoice& target = std::get<OutputChoice>(choice);
  if (!inno.version.empty()) record_.target = inno.version;
  if (inno.found) record_.inno_setup_folder = inno.found->folder;
  if (options_.positional.empty()) {
    for (const std::string& line : {messages::NoSourceLine(), std::string(), messages::UsageLine()}) out_.Error(line);
    return Finish(1);
  }

  std::vector<std::string> settled_lines;
  if (inno.found) settled_lines.push_back(messages::InnoSetupFoundLine(*inno.found));
  if (!options_.script.empty()) {
    const std::vector<std::string> lines = messages::WizardSettingLines(options_.script, wizard.report);
    settled_lines.insert(settled_lines.end(), lines.begin(), lines.end());
  }
  const std::vector<std::string> after_source = OptionsAfterSource(options_.positional);
  if (!after_source.empty()) out_.Warning(messages::OptionsAfterSourceWarning(after_source));

  std::string source;
  if (!ResolveSource(options_.positional.front(), out_, &source)) return Finish(1);
  record_.source = source;
  Sources sources{.source = source};
  if (!options_.dark.empty() && !ResolveSource(options_.dark, out_, &sources.dark)) return Finish(1);
  if (!options_.back.empty() && !ResolveSource(options_.back, out_, &sources.back)) return Finish(1);
  if (!options_.back_dark.empty() && !ResolveSource(options_.back_dark, out_, &sources.dark_back)) return Finish(1);

  const converter::OutputSelection selection = SelectionFor(options_, target);
  ConsoleReporter reporter(selection, out_, record_, settled_lines);
  const bool completed = pipeline::RunRequest(RequestFor(options_, selection, sources, out_), reporter).completed;
  // An interrupted run has cleaned up by now: it ends with the status of
  // its interruption (128 and the signal).
  const platform::Interruption interruption = platform::InterruptionSeen();
  platform::InterruptionCleanupDone();
  if (interruption != platform::Interruption::kNone) return Finish(platform::InterruptionExitStatus(interruption));
  if (!completed) return Finish(1);

  return Finish(Completed(reporter, wizard.values));
}

int Run::Completed(const ConsoleReporter& reporter, const WizardSettings& wizard) {
  int status = 0;
  if (!options_.iss.empty()) {
    const IncludeFacts facts{.target = record_.target,
                             .style = wizard.style.value_or(""),
                             .size_percent = wizard.size_percent.value_or("")};
    const platform::Status written = WriteIncludeFile(options_.iss, reporter, facts);
    if (written.ok()) {
      record_.include_file = options_.iss;
      out_.Line("");
      out_.Line(messages::IncludeWrittenLine(options_.iss));
    } else {
      out_.Error(messages::IncludeNotWrittenLine(options_.iss, written));
      status = 1;
    }
  }
  const bool failed = std::any_of(record_.outputs.begin(), record_.outputs.end(),
                                  [](const OutputRecord& output) { return !output.made; });
  if (options_.strict && failed) status = 1;
  return status;
}

}  // namespace

int RunMain(const std::vector<std::string>& args) {
  Options options;
  if (!ParseCommandLine(args, &options)) return 2;
  if (options.wants_help()) {
    if (printHelp()) return 0;
    platform::WriteStderr(messages::StdoutFailedLine() + "\n");
    return 1;
  }
  return Run(options).Main();
}

}  // namespace cli
