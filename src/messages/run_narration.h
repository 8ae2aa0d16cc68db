// The engine's events told line by line in one of the two voices, as far as
// both voices tell them alike: the start lines, each section's heading, the
// files made and failed, the warnings; the console's report sets each
// section off with an empty line. A program's reporter derives from this,
// hands each line on (Say) and adds what only it says: the console's
// banner, guidance and snippet, the log's closing notes, and either's
// words for a stop and a summary.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "messages/voice.h"
#include "pipeline/reporter.h"

namespace messages {

class RunNarration : public pipeline::Reporter {
 public:
  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void TrimMargin(std::optional<int64_t> pixels) override;
  void FileMade(const pipeline::StepFile& file) override;
  void StepFailed(const pipeline::StepFile& file, const converter::Fault& error) override;
  void Warn(const pipeline::RunWarning& warning) override;

 protected:
  explicit RunNarration(Voice voice) : voice_(voice) {}

  // One line of the run, without a line ending.
  virtual void Say(const std::string& line) = 0;

 private:
  // The console's empty line after a section's last file.
  void EndSection(const pipeline::StepFile& file);

  const Voice voice_;
  int64_t margin_ = 0;
  std::optional<double> margin_percent_;
  std::optional<int64_t> margin_pixels_;
};

}  // namespace messages
