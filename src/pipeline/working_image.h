// The steps from one source to the image its outputs are rendered from:
// ICO extraction, a vector source's drawing by the SVG renderer, the
// questions that size it, white to transparent, trim and margin, or the
// shrink of a large source that is not trimmed.
//
// The run first learns the size of the image the first pixel step reads (a
// PNG's header, or ImageMagick's answer read from the header): a vector
// source is then drawn at the density at which its working image is as
// large as the outputs need, its margin scaled alike (render_scale.h); a
// raster source whose working image could pass twice the largest output is
// shrunk to that by the step that makes the working image; a source beyond
// the size limits stops the run; a source an output would enlarge more than
// 1.5 times brings a warning. A raster source whose header ImageMagick
// cannot read stops the run (read whole, it could cost without bound);
// any other question that fails or is answered with nonsense changes
// nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "converter/ico_directory.h"
#include "converter/invocation.h"
#include "converter/output_paths.h"
#include "pipeline/engine.h"
#include "pipeline/render_scale.h"
#include "pipeline/reporter.h"
#include "platform/work_folder.h"

namespace pipeline {

class WorkingImage {
 public:
  // `source` is the request's source or its dark source, `format` what its
  // bytes are; `files` the intermediates planned for it in the run's
  // `folder`, which every step checks is still under its name before and
  // after it runs. The steps of the dark source go unannounced: the run
  // tells only of its outputs, and of a failure. All of them outlive this
  // object.
  WorkingImage(const Request& request, const std::string& source, converter::PictureFormat format,
               const converter::WorkingFiles& files, const platform::WorkFolder& folder,
               const converter::InvocationContext& context, Reporter& reporter, bool dark);

  // Runs the steps, sized for outputs of `outputs` (their canvases). False
  // when the run stops here: stop() tells why, and the reporter is left to
  // the caller, who removes the run's folder first.
  bool Prepare(std::span<const PixelSize> outputs);
  const Stop& stop() const { return stop_; }

  // The image the outputs are rendered from (the source itself when no step
  // wrote one), and the density to render it at: the vector source's when
  // ImageMagick draws it, 0 for every other file.
  const std::string& path() const { return working_; }
  const std::string& source() const { return source_; }
  // The source as ImageMagick reads it: under the name of ours it came in
  // with (the source itself only where it did not come in).
  const std::string& MagickSource() const { return files_.staged.empty() ? source_ : files_.staged; }
  double RenderDensity() const { return DensityFor(working_); }

  // How an icon entry of `size` pixels is made at its own size (not shrunk
  // from the large picture). A vector source is drawn into a box of
  // box_width x box_height pixels by the SVG renderer, or by ImageMagick at
  // `density`; then trimmed and given `margin` pixels (the share the large
  // entries hold), and centred on its square. An ICO source that holds an
  // image of that size gives that image (`ico_image`, its index), trimmed,
  // shrunk to fit a square of `box` pixels (the picture's share of the
  // large entries) and centred. Nothing for any other source, when the
  // drawing at its own size could not be measured, for an ICO source
  // without an image of that size, and when the window's white removal
  // runs (the source's own images do not go through it).
  struct SmallEntryDrawing {
    int64_t box_width = 0;
    int64_t box_height = 0;
    double density = 0;
    int64_t margin = 0;
    bool trim = true;
    bool renderer = true;  // the SVG renderer draws it; otherwise ImageMagick does
    std::optional<size_t> ico_image;
    int64_t box = 0;
  };
  std::optional<SmallEntryDrawing> SmallEntry(int64_t size) const;

  // The box an output of width x height fits the working image into: the
  // canvas, but where the margin is a share of a raster picture, which the
  // outputs lay around it at their own resolution.
  converter::FitBox OutputFit(int64_t width, int64_t height) const;

  // A tool's `fault` with the source named as the user gave it, not as the
  // run's folder holds it.
  converter::Fault WithSourceNamed(converter::Fault fault) const;

  // The files the steps wrote, in the order made.
  const std::vector<std::string>& intermediates() const { return intermediates_; }

  // What the user should hear of the source before the outputs: that only
  // the first of its images is read, that an output enlarges the working
  // image enough to blur it, and that the default margin takes more than a
  // fifth of the picture's long side.
  std::vector<RunWarning> warnings() const {
    std::vector<RunWarning> warnings;
    if (frames_ > 1) warnings.push_back(warning::FirstFrameOnly{.frames = frames_});
    if (small_source_) warnings.push_back(*small_source_);
    if (large_margin_) warnings.push_back(*large_margin_);
    return warnings;
  }

 private:
  struct PreparingStep;

  std::vector<PreparingStep> PreparingSteps() const;
  PreparingStep DrawingStep(int64_t density, int64_t box) const;
  PreparingStep StagingStep() const;
  PreparingStep ReadSourceStep(bool convert_profile) const;
  PreparingStep ShrinkingStep() const;
  bool RunPreparingStep(const PreparingStep& step);
  StepFile MadeFile(const PreparingStep& step) const;
  bool SizeVectorSource(std::span<const PixelSize> outputs);
  bool SizeRasterSource(std::span<const PixelSize> outputs);
  void WarnFromWorkingImage(std::span<const PixelSize> outputs);
  void NoteLargeDefaultMargin();
  void WarnIfBlurred(FractionalSize working, PixelSize source, std::span<const PixelSize> outputs);
  std::optional<VectorRender> PlanImageMagickRender(const ProbedImage& natural,
                                                    std::span<const PixelSize> outputs) const;
  void WarnIfImageMagickDrawsSvgItself();
  void SizeAsLibrsvgReadsIt(std::optional<HeaderAnswer>* header);
  converter::Fault QuerySize(std::optional<HeaderAnswer>* header) const;
  std::optional<std::string> ListedLimitPassed(PixelSize size) const;
  std::optional<ProbedImage> Probe(double density) const;
  bool ImageMagickDraws(const std::string& input) const;
  double DensityFor(const std::string& input) const;
  // The density ImageMagick draws the vector source at for `density` (0:
  // the document's own size as librsvg reads it).
  double MagickDensity(int64_t density) const;
  bool StepFailed(Step step, const converter::Fault& fault);
  bool Stopped(Stop stop);
  std::optional<SmallEntryDrawing> OwnArtEntry(int64_t size) const;
  bool FolderReplaced();
  void SettleMarginBeforeTrim();
  int64_t ShareOf(int64_t long_side) const;

  const Request& request_;
  const std::string& source_;
  const converter::WorkingFiles& files_;
  const platform::WorkFolder& folder_;
  const converter::InvocationContext& context_;
  Reporter& reporter_;
  const bool dark_;
  const converter::PictureFormat format_;
  const bool is_ico_;
  const bool is_vector_;     // an SVG source
  const bool draws_vector_;  // the SVG renderer draws it; otherwise ImageMagick does
  // The margin, held here alone: in the source's own pixels (the request's,
  // or its share of the picture once measured), and as the trim step lays it
  // (those pixels at a vector source's drawing density; 0 where the outputs
  // lay a share).
  struct Margin {
    int64_t source = 0;
    int64_t trim = 0;
    // Pixels of the source's own, which the trim step lays as they are.
    void Set(int64_t pixels) { source = trim = pixels; }
  };
  Margin margin_;
  bool margin_from_trim_box_ = false;         // a share of the picture, settled on the trim box before the trim
  bool share_at_outputs_ = false;             // the working image has no margin: the outputs lay the share
  int64_t density_ = 0;                       // the density ImageMagick draws the vector source at; 0: its own
  int64_t shrink_to_ = 0;                     // the long side a larger working image is shrunk to; 0: none
  PixelSize source_size_;                     // a raster source's size, from its header
  PixelSize natural_size_;                    // a vector source's own size, as librsvg reads it where it can
  double magick_scale_ = 1;                   // librsvg's reading of that size against ImageMagick's
  std::optional<ProbedImage> natural_probe_;  // a vector source's drawing at its own size, probed
  bool warning_from_working_image_ = false;   // the small-source warning waits for the working image
  std::optional<warning::SmallSource> small_source_;
  std::optional<warning::LargeDefaultMargin> large_margin_;  // the default margin, too large for a small picture
  int64_t frames_ = 1;                                       // the images a raster source holds
  std::vector<converter::IcoImageListing> ico_images_;       // an ICO source's images, from its directory
  Stop stop_;
  std::string working_;
  std::vector<std::string> intermediates_;
};

}  // namespace pipeline
