// The windowed program's voice: the engine's events as the log lines of the
// main window, and the stop of a run, kept for its closing line and box
// (worded by messages/log_voice.h).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <optional>

#include "messages/run_narration.h"
#include "pipeline/stop.h"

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

  // Why the run stopped; none when it was not stopped.
  const std::optional<pipeline::Stop>& stop() const { return stop_; }

 private:
  void Say(const std::string& line) override;

  const std::function<void(const std::string&)>& on_log_;
  const ClosingNotes notes_;
  bool dark_picture_made_ = false;
  std::optional<pipeline::Stop> stop_;
};

}  // namespace gui
