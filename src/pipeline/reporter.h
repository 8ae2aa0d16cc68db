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
#include "converter/image_signature.h"
#include "platform/interruption.h"

namespace pipeline {

// The steps of a run in the order they can run: the steps that prepare the
// working image from the source, then one step per output section.
enum class Step {
  kStageSource,      // the source linked (a PNG filtered) into the run's folder under a name of ours
  kReadSource,       // the source read once: its first image, in sRGB, without metadata
  kExtractIcon,      // the largest image of an ICO source
  kDrawVector,       // a vector source drawn into pixels by the SVG renderer
  kMakeTransparent,  // white to transparent
  kTrim,             // trim and margin (a large working image shrunk in the same run)
  kShrink,           // a large source that is not trimmed, shrunk to the working image's bound
  kAppIcon,
  kFavicon,
  kWizardImages,
  kWizardSmallImages,
  // The dark pages' pictures of a target Inno Setup, from the dark source.
  kDarkWizardImages,
  kDarkWizardSmallImages,
  // The pages' background pictures (6.7 on), from the background sources.
  kBackImages,
  kDarkBackImages,
};

// The output steps that make an ICO file, and those that make bitmaps.
inline bool IsIcon(Step step) { return step == Step::kAppIcon || step == Step::kFavicon; }
inline bool IsBitmap(Step step) {
  return step == Step::kWizardImages || step == Step::kWizardSmallImages || step == Step::kDarkWizardImages ||
         step == Step::kDarkWizardSmallImages || step == Step::kBackImages || step == Step::kDarkBackImages;
}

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

enum class StopReason {
  kSourceMissing,       // the source does not exist
  kSourceNotRegular,    // the source is a folder, a pipe, a socket or a device: nothing reads it
  kSourceNotAPicture,   // the source's bytes are of no format a run reads (converter/image_signature.h)
  kMarginOutOfRange,    // the margin (margin) is beyond what any picture can hold
  kNoImageMagick,       // no ImageMagick answered its version query
  kFolderNotMade,       // the output folder (path) cannot be created; error: the file system's failure
  kSourceOverwritten,   // a file of the run (path) would be the source itself
  kFilesClash,          // two files of the run (path, other_path) would be one file
  kStepFailed,          // a step preparing the working image (step) failed; error: the operation's
  kSourceTooLarge,      // the source (width x height) passes a size limit of ImageMagick's (limit: "NAME=value")
  kWorkFolderNotMade,   // the run's own folder for its intermediate files (inside path) cannot be made; error
  kWorkFolderReplaced,  // the run's own folder (path) was replaced under its name while the run worked
  kNothingMade,         // outputs were asked for and not one was made
  kInterrupted,         // a signal or the console ended the run (interruption); `made` outputs stay
};

// Why a run stopped, with the facts its message needs.
struct Stop {
  StopReason reason = StopReason::kSourceMissing;
  std::string source;  // the source, or the dark source when that is what stopped the run
  bool dark_source = false;
  bool back_source = false;  // the source is a background picture's
  std::string path;
  std::string other_path;
  Step step = Step::kStageSource;
  converter::Fault error;
  int64_t width = 0;
  int64_t height = 0;
  std::string limit;
  int64_t margin = 0;
  std::optional<double> margin_percent;  // kMarginOutOfRange of a share
  platform::Interruption interruption = platform::Interruption::kNone;
  size_t made = 0;  // kInterrupted: the outputs finished before it, which stay
};

enum class WarningKind {
  // An output enlarges the working image so much that it comes out blurred:
  // the source is too small for it.
  kSmallSource,
  // The source is a vector that ImageMagick draws with its own renderer,
  // not librsvg, and no SVG renderer of ours was found: many drawings come
  // out wrong. It comes before the first step.
  kSvgWithoutLibrsvg,
  // The target shows dark pages, no dark source was given, and the picture
  // would barely show on them: too little of it stands out from the dark
  // page's colour (converter::MeasureDarkPageContrast).
  kFadesOnDarkPage,
  // The dark source itself barely shows on the dark page (its pictures are
  // the DynamicDark ones).
  kDarkSourceFadesOnDarkPage,
  // The wizard pictures barely show on the wizard's white page: a white or
  // near-white logo.
  kFadesOnLightPage,
  // The BMP wizard pictures come out of one colour: the picture, laid onto
  // white (BMP holds no transparency), is all white.
  kBmpOfOneColour,
  // The default margin in pixels is more than a fifth of the picture's
  // long side (a small source): the share it is, and that a share keeps
  // the composition from any size.
  kLargeDefaultMargin,
  // The source holds several images (an animation, a multi-page file): only
  // the first is read.
  kFirstFrameOnly,
  // The source's (or dark source's) name says another kind of file than its
  // bytes (an SVG named .png, a PNG named .ico): it is read as its bytes
  // say. It comes right after the run starts.
  kNameSaysOtherwise,
};

// Something the user should hear about that does not stop the run. Each
// kind brings its facts here and its wording to every reporter.
struct RunWarning {
  WarningKind kind = WarningKind::kSmallSource;
  // kSmallSource: the source's size as ImageMagick reads it (for an ICO
  // source, its largest image), and the largest output the run makes.
  int64_t source_width = 0;
  int64_t source_height = 0;
  int64_t output_width = 0;
  int64_t output_height = 0;
  // kFadesOnDarkPage, kDarkSourceFadesOnDarkPage, kFadesOnLightPage: the
  // share of the picture, in percent, that stands out.
  int64_t standing_out_percent = 0;
  // kLargeDefaultMargin: the margin in pixels and its share of the
  // picture's long side, in percent.
  int64_t margin = 0;
  int64_t margin_percent = 0;
  // kFirstFrameOnly: how many images the source holds.
  int64_t frames = 0;
  // kNameSaysOtherwise: the source as the program handed it over, and the
  // format of its bytes.
  std::string source;
  converter::PictureFormat format = converter::PictureFormat::kUnknown;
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
