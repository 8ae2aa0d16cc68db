// The console program's voice: the engine's events as the report on standard
// output, from the banner to the Inno Setup snippet.
#pragma once

#include <string>

#include "converter/catalogue.h"
#include "pipeline/reporter.h"

namespace cli {

class ConsoleReporter : public pipeline::Reporter {
 public:
  // `bitmap_format`: the format the run writes the wizard bitmaps in, which
  // the snippet names.
  explicit ConsoleReporter(converter::BitmapFormat bitmap_format) : bitmap_format_(bitmap_format) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void FileMade(const pipeline::StepFile& file) override;
  void StepFailed(const pipeline::StepFile& file, const platform::Status& error) override;
  void Warn(const pipeline::RunWarning& warning) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(size_t files_made) override;

 private:
  converter::BitmapFormat bitmap_format_;
  std::string base_;
  int64_t margin_ = 0;
};

}  // namespace cli
