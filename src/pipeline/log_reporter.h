// The windowed program's voice: the engine's events as the log lines of the
// main window, and the message of the error that stops a run.
#pragma once

#include <string>

#include "pipeline/convert.h"
#include "pipeline/reporter.h"

namespace pipeline {

class LogReporter : public Reporter {
 public:
  // Writes through options.log(); `options` outlives the reporter.
  explicit LogReporter(const Options& options) : options_(options) {}

  void RunStarted(const RunStart& run) override;
  void StepStarted(Step step) override;
  void FileMade(const StepFile& file) override;
  void StepFailed(const StepFile& file, const platform::Status& error) override;
  void Warn(const RunWarning& warning) override;
  void RunStopped(const Stop& stop) override;
  void Summary(size_t files_made) override;

  // The error that stopped the run, worded for Result::Error; Ok when the
  // run was not stopped.
  const platform::Status& StopError() const { return stop_error_; }

 private:
  const Options& options_;
  int64_t margin_ = 0;
  platform::Status stop_error_ = platform::Status::Ok();
};

}  // namespace pipeline
