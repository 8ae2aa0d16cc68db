#include "pipeline/engine.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_clash.h"
#include "converter/png_header.h"
#include "converter/resource_limits.h"
#include "converter/source_formats.h"
#include "converter/source_guard.h"
#include "converter/step_runner.h"
#include "converter/vector_drawing.h"
#include "pipeline/output_folder.h"
#include "pipeline/render_scale.h"
#include "platform/files.h"

namespace pipeline {
namespace {

// A step on the way from the source to the working image: it reads the file
// of the step before it (the first one reads the source) and writes its own.
struct PreparingStep {
  Step step;
  std::string output;
  std::function<platform::Status(const std::string& input, const std::string& output)> run;
  // On failure, the files of the steps before it are removed too; otherwise
  // they stay.
  bool failure_removes_earlier_files = false;
};

// One output of the catalogue, and for an icon the edge lengths it holds.
struct OutputStep {
  StepFile file;
  std::span<const int64_t> icon_sizes;  // empty for a bitmap
};

// The state of one run. The request and reporter outlive it.
class Conversion {
 public:
  Conversion(const Request& request, Reporter& reporter)
      : request_(request),
        reporter_(reporter),
        base_(converter::BaseName(request.source)),
        is_ico_(converter::KindOfSource(request.source) == converter::SourceKind::kIcon),
        is_vector_(converter::KindOfSource(request.source) == converter::SourceKind::kVector),
        draws_vector_(is_vector_ && !request.svg_renderer.empty()),
        margin_(request.margin) {}

  Outcome Run() {
    if (!CheckSourceToolAndFolder()) return {};
    reporter_.RunStarted({request_.source, folder_, base_, request_.margin});
    if (!PrepareWorkingImage()) return {};
    if (warning_) reporter_.Warn(*warning_);
    MakeOutputs();
    RemoveFiles(intermediates_);  // a failed removal is passed over: the outputs are what matters
    reporter_.Summary(made_.size());
    return {true, made_};
  }

 private:
  // Everything before the first image step: the source, the tool, the
  // folder and the guards over the run's files. False when the run stops.
  bool CheckSourceToolAndFolder() {
    if (platform::StatPath(request_.source).not_exist) return Stopped(StopFor(StopReason::kSourceMissing));
    const std::optional<converter::InvocationContext> context = request_.find_imagemagick();
    if (!context) return Stopped(StopFor(StopReason::kNoImageMagick));
    context_ = *context;

    folder_ = OutputFolder(request_.source, request_.output_dir, request_.absolute_given_dot);
    if (!request_.output_dir.empty() || request_.create_source_folder) {
      std::string err;
      if (!platform::MakeDirs(folder_, &err)) {
        Stop stop = StopFor(StopReason::kFolderNotMade);
        stop.path = folder_;
        stop.error = platform::Status::Error(err);
        return Stopped(stop);
      }
    }

    files_ = converter::PlanRunFiles(
        folder_, base_,
        {.extract_icon = is_ico_,
         .draw_vector = draws_vector_,
         .make_transparent = request_.make_transparent,
         .trim = request_.trim,
         .may_shrink = !is_vector_},
        request_.outputs);
    if (const auto collision = converter::FindSourceCollision(request_.source, files_.All())) {
      Stop stop = StopFor(StopReason::kSourceOverwritten);
      stop.path = *collision;
      return Stopped(stop);
    }
    if (const auto clash = converter::FindOutputClash(files_.All())) {
      Stop stop = StopFor(StopReason::kFilesClash);
      stop.path = clash->first;
      stop.other_path = clash->second;
      return Stopped(stop);
    }
    return true;
  }

  // The steps from the source to the working image, in the order they run.
  // A failed white step takes the extraction before it along; a failed
  // extraction or trim leaves what was made before it.
  std::vector<PreparingStep> PreparingSteps() const {
    const bool verbose = request_.verbose;
    std::vector<PreparingStep> steps;
    if (is_ico_) {
      steps.push_back({Step::kExtractIcon, files_.extraction, [this, verbose](const auto& input, const auto& output) {
                         return converter::extractLargestFromICO(context_, input, output, verbose);
                       }});
    }
    if (request_.make_transparent) {
      steps.push_back({Step::kMakeTransparent, files_.transparent,
                       [this, verbose](const auto& input, const auto& output) {
                         return converter::makeTransparent(context_, input, output, verbose, DensityFor(input),
                                                           ImageMagickDraws(input));
                       },
                       /*failure_removes_earlier_files=*/true});
    }
    if (request_.trim) {
      steps.push_back({Step::kTrim, files_.processed, [this, verbose](const auto& input, const auto& output) {
                         return converter::trimAndAddMargin(context_, input, output, margin_, verbose,
                                                            DensityFor(input), shrink_to_);
                       }});
    }
    return steps;
  }

  // The drawing of a vector source by the SVG renderer at `density` (0: its
  // own). It reads the source and writes the drawing, which the steps after
  // it read.
  PreparingStep DrawingStep(int64_t density) const {
    return {Step::kDrawVector, files_.drawing, [this, density](const auto&, const auto& output) {
              return converter::drawVector(converter::SvgRendererContext(context_, request_.svg_renderer),
                                           request_.source, output, density, request_.verbose);
            },
            /*failure_removes_earlier_files=*/true};
  }

  // A large source that is not trimmed: its working image shrunk to the bound.
  PreparingStep ShrinkingStep() const {
    return {Step::kShrink, files_.processed, [this](const auto& input, const auto& output) {
              return converter::shrinkToSide(context_, input, output, shrink_to_, request_.verbose);
            }};
  }

  // The extraction of an ICO source comes first; then the working image is
  // sized (SizeVectorSource, SizeRasterSource) from what ImageMagick tells
  // of the image the next step reads, and the steps after it make it at
  // that size.
  bool PrepareWorkingImage() {
    working_ = request_.source;
    const std::vector<PreparingStep> steps = PreparingSteps();
    size_t next = 0;
    if (is_ico_ && !RunPreparingStep(steps[next++])) return false;
    const std::vector<PixelSize> outputs = OutputSizes();
    if (!(is_vector_ ? SizeVectorSource(outputs) : SizeRasterSource(outputs))) return false;
    for (; next < steps.size(); ++next) {
      if (!RunPreparingStep(steps[next])) return false;
    }
    if (!request_.trim && shrink_to_ > 0 && !RunPreparingStep(ShrinkingStep())) return false;
    if (warning_from_working_image_) WarnFromWorkingImage(outputs);
    return true;
  }

  bool RunPreparingStep(const PreparingStep& step) {
    reporter_.StepStarted(step.step);
    const platform::Status status = step.run(working_, step.output);
    if (!status.ok()) {
      if (step.failure_removes_earlier_files) RemoveFiles(intermediates_);
      Stop stop = StopFor(StopReason::kStepFailed);
      stop.step = step.step;
      stop.error = status;
      return Stopped(stop);
    }
    if (std::find(intermediates_.begin(), intermediates_.end(), step.output) == intermediates_.end()) {
      intermediates_.push_back(step.output);
    }
    reporter_.FileMade({.step = step.step, .path = step.output});
    working_ = step.output;
    return true;
  }

  // A vector source is drawn at the density at which its working image is
  // as large as the outputs need, from below or, for one beyond the bound,
  // from above: it is first measured cheaply (its header), drawn at its own
  // size or, when that is beyond the bound, smaller, and probed; the renderer (rsvg-convert, or
  // ImageMagick, whose second probe checks how it scales) then draws it at
  // the density settled here. A question that fails or is answered with
  // nonsense leaves the drawing as it would be without it. No outputs, no
  // question.
  bool SizeVectorSource(std::span<const PixelSize> outputs) {
    if (!draws_vector_) WarnIfImageMagickDrawsSvgItself();
    if (outputs.empty()) return !draws_vector_ || RunPreparingStep(DrawingStep(0));
    const std::optional<PixelSize> natural_size = QuerySize();
    const int64_t first_density = natural_size ? FirstDrawingDensity(*natural_size, outputs) : 0;
    if (draws_vector_ && !RunPreparingStep(DrawingStep(first_density))) return false;
    // Drawn smaller than its own size, the margin shrinks alike.
    if (first_density > 0) {
      margin_ = std::llround(static_cast<double>(request_.margin) * first_density / kReferenceDensity);
    }
    const std::optional<ProbedImage> probed = Probe(draws_vector_ ? 0 : first_density);
    if (!probed) {
      if (!draws_vector_) density_ = first_density;
      return true;
    }
    const ProbedImage natural = AtOwnSize(*probed, first_density);
    const std::optional<VectorRender> render =
        draws_vector_ || first_density > 0 ? PlanLinearVectorRender(natural, request_.trim, request_.margin, outputs)
                                           : PlanImageMagickRender(natural, outputs);
    FractionalSize working = WorkingExtent(natural, request_.trim, static_cast<double>(request_.margin));
    const int64_t density = render ? render->density : first_density;
    if (render) {
      margin_ = render->margin;
      working = render->working;
    }
    if (!draws_vector_) {
      density_ = density;
    } else if (density != first_density && !RunPreparingStep(DrawingStep(density))) {
      return false;
    }
    WarnIfBlurred(working, natural.full, outputs);
    return true;
  }

  // A raster source (or an ICO source's image) is measured from its header
  // (a PNG's read here, any other's asked of ImageMagick):
  // one beyond the size limits stops the run, one whose working image could
  // pass the bound is shrunk to it by the step that makes the working image,
  // and the warning of a small source waits for the working image's own
  // header, so that no pixel step decodes the source but the one that makes
  // the working image. A size that cannot be had leaves the run as it would
  // be without it.
  bool SizeRasterSource(std::span<const PixelSize> outputs) {
    if (outputs.empty()) return true;
    const std::optional<PixelSize> size = QuerySize();
    if (!size) return true;
    if (const std::optional<std::string> limit = converter::SizeLimitPassed(size->width, size->height)) {
      RemoveFiles(intermediates_);
      Stop stop = StopFor(StopReason::kSourceTooLarge);
      stop.width = size->width;
      stop.height = size->height;
      stop.limit = *limit;
      return Stopped(stop);
    }
    source_size_ = *size;
    const int64_t margin = request_.trim ? request_.margin : 0;
    const int64_t bound = WorkingSideBound(outputs);
    if (std::max(size->width, size->height) + 2 * margin > bound) shrink_to_ = bound;
    if (!request_.trim && shrink_to_ == 0) {
      WarnIfBlurred({static_cast<double>(size->width), static_cast<double>(size->height)}, *size, outputs);
    } else {
      warning_from_working_image_ = true;
    }
    return true;
  }

  // The small-source warning from the working image as written.
  void WarnFromWorkingImage(std::span<const PixelSize> outputs) {
    const std::optional<PixelSize> working = converter::ReadPngSize(working_);
    if (!working) return;
    WarnIfBlurred({static_cast<double>(working->width), static_cast<double>(working->height)}, source_size_,
                  outputs);
  }

  // An output that enlarges the working image enough to blur it is worth a
  // warning, with the source's size as read.
  void WarnIfBlurred(FractionalSize working, PixelSize source, std::span<const PixelSize> outputs) {
    if (Enlargement(working, outputs) <= kBlurringEnlargement) return;
    const PixelSize largest = LargestOutput(outputs);
    warning_ = RunWarning{.kind = WarningKind::kSmallSource,
                          .source_width = source.width,
                          .source_height = source.height,
                          .output_width = largest.width,
                          .output_height = largest.height};
  }

  // ImageMagick's drawing of the vector source, from a second probe at a
  // density: how ImageMagick scales with the density is measured, not assumed.
  std::optional<VectorRender> PlanImageMagickRender(const ProbedImage& natural,
                                                    std::span<const PixelSize> outputs) const {
    const int64_t probe_density = ProbeDensity(natural, request_.trim, request_.margin, outputs);
    const std::optional<ProbedImage> dense = probe_density > 0 ? Probe(probe_density) : std::nullopt;
    if (!dense) return std::nullopt;
    return PlanVectorRender(natural, probe_density, *dense, request_.trim, request_.margin, outputs);
  }

  // ImageMagick draws SVG right where its SVG coder is librsvg; its own
  // renderer draws many drawings wrong. A format list that cannot be had
  // says nothing either way.
  void WarnIfImageMagickDrawsSvgItself() {
    std::string formats;
    if (!converter::ListFormats(context_, request_.verbose, &formats).ok()) return;
    if (converter::SvgCoderIsLibrsvg(formats).value_or(false)) return;
    reporter_.Warn({.kind = WarningKind::kSvgWithoutLibrsvg});
  }

  // The size of the image the next step reads, from its header: read here
  // for a PNG, asked of ImageMagick for any other format.
  std::optional<PixelSize> QuerySize() const {
    if (const std::optional<PixelSize> png = converter::ReadPngSize(working_)) return png;
    std::string answer;
    if (!converter::QueryImageSize(context_, working_, request_.verbose, &answer).ok()) return std::nullopt;
    return ParseSizeAnswer(answer);
  }

  std::optional<ProbedImage> Probe(int64_t density) const {
    std::string answer;
    if (!converter::ProbeImage(context_, working_, request_.verbose, &answer, density).ok()) return std::nullopt;
    return ParseProbeAnswer(answer);
  }

  // Whether a step reading `input` has ImageMagick draw the vector source.
  bool ImageMagickDraws(const std::string& input) const {
    return is_vector_ && !draws_vector_ && input == request_.source;
  }

  // The density a step reading `input` renders it at: the vector source's
  // when ImageMagick draws it, 0 for every other file.
  int64_t DensityFor(const std::string& input) const { return ImageMagickDraws(input) ? density_ : 0; }

  // The canvas of every output asked for; an icon's is its largest image.
  std::vector<PixelSize> OutputSizes() const {
    const converter::PlannedOutputs& planned = files_.outputs;
    std::vector<PixelSize> sizes;
    for (const auto* icon : {&planned.app_icon, &planned.favicon}) {
      if (!icon->has_value()) continue;
      const auto& icon_sizes = (*icon)->sizes;
      const int64_t largest = icon_sizes.empty() ? 0 : *std::max_element(icon_sizes.begin(), icon_sizes.end());
      sizes.push_back({largest, largest});
    }
    for (const auto* bitmaps : {&planned.wizard_images, &planned.wizard_small_images}) {
      for (const converter::PlannedBitmap& bitmap : *bitmaps) sizes.push_back({bitmap.width, bitmap.height});
    }
    return sizes;
  }

  // The outputs the request asks for, in catalogue order.
  std::vector<OutputStep> OutputSteps() const {
    const converter::PlannedOutputs& planned = files_.outputs;
    std::vector<OutputStep> outputs;
    if (planned.app_icon) {
      outputs.push_back({{.step = Step::kAppIcon, .path = planned.app_icon->path}, planned.app_icon->sizes});
    }
    if (planned.favicon) {
      outputs.push_back({{.step = Step::kFavicon, .path = planned.favicon->path}, planned.favicon->sizes});
    }
    for (const auto& [step, bitmaps] : {std::pair{Step::kWizardImages, &planned.wizard_images},
                                        std::pair{Step::kWizardSmallImages, &planned.wizard_small_images}}) {
      for (size_t i = 0; i < bitmaps->size(); ++i) {
        const converter::PlannedBitmap& bitmap = (*bitmaps)[i];
        outputs.push_back({{.step = step,
                            .path = bitmap.path,
                            .width = bitmap.width,
                            .height = bitmap.height,
                            .dpi = bitmap.dpi,
                            .last_of_step = i + 1 == bitmaps->size()},
                           {}});
      }
    }
    return outputs;
  }

  platform::Status Render(const OutputStep& output) const {
    const StepFile& file = output.file;
    if (!output.icon_sizes.empty()) {
      return converter::createICO(context_, working_, file.path, output.icon_sizes, request_.verbose,
                                  DensityFor(working_));
    }
    if (request_.outputs.bitmap_format == converter::BitmapFormat::kBmp) {
      return converter::createBMP(context_, working_, file.path, file.width, file.height, request_.verbose,
                                  DensityFor(working_));
    }
    return converter::createPNG(context_, working_, file.path, file.width, file.height, request_.verbose,
                                DensityFor(working_));
  }

  // The outputs render side by side; the reporter hears of each on this
  // thread in catalogue order, as soon as it and every one before it ended.
  void MakeOutputs() {
    const std::vector<OutputStep> outputs = OutputSteps();
    std::vector<converter::IndependentStep> steps;
    for (size_t i = 0; i < outputs.size(); ++i) {
      const Step step = outputs[i].file.step;
      const bool opens_step = i == 0 || outputs[i - 1].file.step != step;
      steps.push_back({.announce = opens_step ? std::function<void()>([this, step] { reporter_.StepStarted(step); })
                                              : nullptr,
                       .run = [this, output = outputs[i]]() -> converter::StepRelease {
                         const platform::Status status = Render(output);
                         return [this, file = output.file, status] { Report(file, status); };
                       }});
    }
    const bool echoes = request_.verbose && context_.EchoCommands;
    converter::RunSteps(steps, echoes ? 1 : converter::ParallelStepLimit());
  }

  void Report(const StepFile& file, const platform::Status& status) {
    if (!status.ok()) {
      reporter_.StepFailed(file, status);
      return;
    }
    made_.push_back(file.path);
    reporter_.FileMade(file);
  }

  Stop StopFor(StopReason reason) const {
    Stop stop;
    stop.reason = reason;
    stop.source = request_.source;
    return stop;
  }

  bool Stopped(const Stop& stop) {
    reporter_.RunStopped(stop);
    return false;
  }

  static void RemoveFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) platform::RemoveFile(path, nullptr);
  }

  const Request& request_;
  Reporter& reporter_;
  const std::string base_;
  const bool is_ico_;
  const bool is_vector_;     // an SVG source
  const bool draws_vector_;  // the SVG renderer draws it; otherwise ImageMagick does
  int64_t margin_;        // the trim step's margin: the request's, scaled with a vector source's density
  int64_t density_ = 0;       // the density ImageMagick draws the vector source at; 0: its own
  int64_t shrink_to_ = 0;     // the long side a larger working image is shrunk to; 0: none
  PixelSize source_size_;     // a raster source's size, from its header
  bool warning_from_working_image_ = false;  // the small-source warning waits for the working image
  std::optional<RunWarning> warning_;
  converter::InvocationContext context_;
  std::string folder_;
  converter::RunFiles files_;
  std::string working_;                     // the image the outputs are rendered from
  std::vector<std::string> intermediates_;  // files of the preparing steps, in the order made
  std::vector<std::string> made_;
};

}  // namespace

Outcome RunRequest(const Request& request, Reporter& reporter) { return Conversion(request, reporter).Run(); }

}  // namespace pipeline
