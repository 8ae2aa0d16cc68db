// The console program's voice: the engine's events as the report on standard
// output, from the banner to the Inno Setup snippet.
#pragma once

#include <string>

#include "converter/output_paths.h"
#include "messages/run_narration.h"

namespace cli {

class ConsoleReporter : public messages::RunNarration {
 public:
  // `selection`: the outputs the run is asked for; the snippet names them,
  // and the notes after it follow from their format and target.
  explicit ConsoleReporter(const converter::OutputSelection& selection)
      : RunNarration(messages::Voice::kConsole), selection_(selection) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(const std::vector<pipeline::StepFile>& made) override;

 private:
  void Say(const std::string& line) override;

  converter::OutputSelection selection_;
  std::string dark_source_;
};

}  // namespace cli
