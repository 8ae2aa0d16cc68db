// The console program's voice: the engine's events as the report on standard
// output, from the banner to the Inno Setup snippet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "converter/output_paths.h"
#include "pipeline/reporter.h"

namespace cli {

class ConsoleReporter : public pipeline::Reporter {
 public:
  // `selection`: the outputs the run is asked for; the snippet names them,
  // and the notes after it follow from their format and target.
  explicit ConsoleReporter(const converter::OutputSelection& selection) : selection_(selection) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void TrimMargin(std::optional<int64_t> pixels) override;
  void FileMade(const pipeline::StepFile& file) override;
  void StepFailed(const pipeline::StepFile& file, const platform::Status& error) override;
  void Warn(const pipeline::RunWarning& warning) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(const std::vector<pipeline::StepFile>& made) override;

 private:
  void PrintTargetLine() const;

  converter::OutputSelection selection_;
  std::string base_;
  std::string dark_source_;
  int64_t margin_ = 0;
  std::optional<double> margin_percent_;
  std::optional<int64_t> margin_pixels_;
};

}  // namespace cli
