// What a conversion tells the program that runs it, one call per event. The
// engine decides what happens and in which order; a reporter decides how it
// reads. The console program prints its report, the windowed program writes
// its log lines: the engine holds the wording of neither.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "converter/fault.h"
#include "pipeline/run_warning.h"
#include "pipeline/step.h"
#include "pipeline/stop.h"

namespace pipeline {

// What a run has settled once nothing can stop it before its first image step.
struct RunStart {
  std::string source;                    // as the program handed it over
  std::string dark_source;               // likewise; empty without one
  std::string folder;                    // the output folder
  std::string base;                      // the base name that names every file of the run
  int64_t margin = 0;                    // the trim step's border
  std::optional<double> margin_percent;  // the border as a share of the picture, in percent, instead
};

// One file a step writes: an intermediate file of a preparing step, or an
// output.
struct StepFile {
  Step step = Step::kStageSource;
  std::string path;  // the output folder joined with the file's name
  // A bitmap output's canvas and the screen scale it serves; 0 for any other file.
  int64_t width = 0;
  int64_t height = 0;
  int64_t dpi = 0;
  int64_t scaling = 0;       // a target's picture: the Windows scaling (percent) it serves; 0 in the four-size set
  bool last_of_step = true;  // no other file of its step follows
  // The ICO extraction: the image it took (from 1) of how many the source
  // lists, its size in width and height; 0 when the directory cannot say.
  int64_t ico_image = 0;
  int64_t ico_images = 0;
  // An icon: the sizes of its entries made from an ICO source's own images.
  std::vector<int64_t> own_art_sizes;
};

// Every call comes on the thread that runs the conversion, one at a time, in
// the order of the run: the outputs, rendered side by side, are reported in
// catalogue order all the same.
class Reporter {
 public:
  virtual ~Reporter() = default;

  // The source, the tool and the folder are settled and the run's files
  // checked; the first image step comes next.
  virtual void RunStarted(const RunStart& run) = 0;

  // A step begins: a preparing step right before it runs, an output section
  // before its first file.
  virtual void StepStarted(Step step) = 0;

  // A margin given as a share of the picture came to `pixels` of the
  // source's own, or to an unknown count when the source could not be
  // measured; it comes right before the trim step starts.
  virtual void TrimMargin(std::optional<int64_t> pixels) { (void)pixels; }

  // A step wrote a file that is there and whole.
  virtual void FileMade(const StepFile& file) = 0;

  // An output could not be made; the run goes on with the next one.
  virtual void StepFailed(const StepFile& file, const converter::Fault& error) = 0;

  // Something the user should know: about the source's size after the
  // steps that prepare the working image, before the first output section;
  // about how the source is drawn before the first step.
  virtual void Warn(const RunWarning& warning) = 0;

  // The run stops here; nothing else is reported.
  virtual void RunStopped(const Stop& stop) = 0;

  // The run is complete, its intermediate files removed; `made` are the
  // outputs made, in catalogue order.
  virtual void Summary(const std::vector<StepFile>& made) = 0;
};

}  // namespace pipeline
