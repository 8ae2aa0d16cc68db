// The windowed program's voice: the engine's events as the log lines of the
// main window, and the message of the error that stops a run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "pipeline/reporter.h"

namespace gui {

class LogReporter : public pipeline::Reporter {
 public:
  // Hands each line to `on_log` when that is set; it outlives the reporter.
  // `notes_png_inno_setup`: the run makes PNG wizard images, and its log
  // ends with the Inno Setup they need.
  LogReporter(const std::function<void(const std::string&)>& on_log, bool notes_png_inno_setup)
      : on_log_(on_log), notes_png_inno_setup_(notes_png_inno_setup) {}

  void RunStarted(const pipeline::RunStart& run) override;
  void StepStarted(pipeline::Step step) override;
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
  const bool notes_png_inno_setup_;
  int64_t margin_ = 0;
  platform::Status stop_error_ = platform::Status::Ok();
};

}  // namespace gui
