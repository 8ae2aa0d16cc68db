// The windowed program's voice: the engine's events as the log lines of the
// main window, and the message of the error that stops a run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "messages/run_narration.h"
#include "platform/status.h"

namespace gui {

// The lines after the count that a run's log ends with, as its request
// decides them; the note on the dark pages' style follows any run that made
// one of their pictures.
struct ClosingNotes {
  bool png_needs_inno_setup = false;  // the four-size set as PNG: the Inno Setup that reads it
  bool inno_target_tip = false;       // the four-size set: the way to pictures of a target's exact areas
};

class LogReporter : public messages::RunNarration {
 public:
  // Hands each line to `on_log` when that is set; it outlives the reporter.
  LogReporter(const std::function<void(const std::string&)>& on_log, ClosingNotes notes)
      : RunNarration(messages::Voice::kLog), on_log_(on_log), notes_(notes) {}

  void FileMade(const pipeline::StepFile& file) override;
  void RunStopped(const pipeline::Stop& stop) override;
  void Summary(const std::vector<pipeline::StepFile>& made) override;

  // The error that stopped the run, worded for the log's closing line and
  // the message box; Ok when the run was not stopped.
  const platform::Status& StopError() const { return stop_error_; }

 private:
  void Say(const std::string& line) override;

  const std::function<void(const std::string&)>& on_log_;
  const ClosingNotes notes_;
  bool dark_picture_made_ = false;
  platform::Status stop_error_ = platform::Status::Success();
};

}  // namespace gui
