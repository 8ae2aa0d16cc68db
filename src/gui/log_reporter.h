// The windowed program's voice: the engine's events as the log lines of the
// main window, and the message of the error that stops a run.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pipeline/reporter.h"

namespace gui {

// The lines after the count that a run's log ends with, as its request
// decides them; the note on the dark pages' style follows any run that made
// one of their pictures.
struct ClosingNotes {
  bool png_needs_inno_setup = false;  // the four-size set as PNG: the Inno Setup that reads it
  bool inno_target_tip = false;       // the four-size set: the way to pictures of a target's exact areas
};

class LogReporter : public pipeline::Reporter {
 public:
  // Hands each line to `on_log` when that is set; it outlives the reporter.
  LogReporter(const std::function<void(const std::string&)>& on_log, ClosingNotes notes)
      : on_log_(on_log), notes_(notes) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
  void TrimMargin(std::optional<int64_t> pixels) override;
  void FileMade(const pipeline::StepFile& file) override;
  void StepFailed(const pipeline::StepFile& file, const platform::Status& error) override;
  void Warn(const pipeline::RunWarning& warning) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(const std::vector<pipeline::StepFile>& made) override;

  // The error that stopped the run, worded for the log's closing line and
  // the message box; Ok when the run was not stopped.
  const platform::Status& StopError() const { return stop_error_; }

 private:
  void Log(const std::string& line) const;

  const std::function<void(const std::string&)>& on_log_;
  const ClosingNotes notes_;
  int64_t margin_ = 0;
  std::optional<double> margin_percent_;
  std::optional<int64_t> margin_pixels_;
  bool dark_picture_made_ = false;
  platform::Status stop_error_ = platform::Status::Ok();
};

}  // namespace gui
