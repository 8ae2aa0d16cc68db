// The console program's voice: the engine's events as the report on standard
// output, from the banner to the Inno Setup snippet, and what the run did
// for the -json document.
#pragma once

#include <string>
#include <vector>

#include "cli/console_out.h"
#include "cli/run_record.h"
#include "converter/output_paths.h"
#include "messages/run_narration.h"

namespace cli {

class ConsoleReporter : public messages::RunNarration {
 public:
  // `selection`: the outputs the run is asked for; the snippet names them,
  // and the notes after it follow from their format and target.
  // `settled_lines`: what the command line settled before the run (the
  // Inno Setup found, the script's settings), printed after the banner.
  ConsoleReporter(const converter::OutputSelection& selection, ConsoleOut& out, RunRecord& record,
                  std::vector<std::string> settled_lines = {})
      : RunNarration(messages::Voice::kConsole),
        selection_(selection),
        out_(out),
        record_(record),
        settled_lines_(std::move(settled_lines)) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void FileMade(const pipeline::StepFile& file) override;
  void StepFailed(const pipeline::StepFile& file, const converter::Fault& error) override;
  void Warn(const pipeline::RunWarning& warning) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(const std::vector<pipeline::StepFile>& made) override;

  // The outputs made, once the summary has come, and the folder they are in.
  const std::vector<pipeline::StepFile>& made() const { return made_; }
  const std::string& output_folder() const { return output_folder_; }

 private:
  enum class LineKind { kReport, kWarning, kError };

  void Say(const std::string& line) override;
  void Record(const pipeline::StepFile& file, bool made, const std::string& error);

  converter::OutputSelection selection_;
  ConsoleOut& out_;
  RunRecord& record_;
  std::vector<std::string> settled_lines_;
  std::string dark_source_;
  std::string output_folder_;
  LineKind saying_ = LineKind::kReport;
  std::vector<pipeline::StepFile> made_;
};

}  // namespace cli
