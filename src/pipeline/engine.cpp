#include "pipeline/engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <span>

#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_clash.h"
#include "converter/source_formats.h"
#include "converter/source_guard.h"
#include "converter/step_runner.h"
#include "pipeline/output_folder.h"
#include "pipeline/render_scale.h"
#include "pipeline/working_image.h"
#include "platform/files.h"

namespace pipeline {
namespace {

// One output of the catalogue, and for an icon the edge lengths it holds.
struct OutputStep {
  StepFile file;
  std::span<const int64_t> icon_sizes;  // empty for a bitmap
  bool from_dark_source = false;
};

// A share of the picture below this, in percent, standing out on the dark
// page is too little to be seen there.
constexpr double kLeastStandingOutShare = 25;

// The state of one run. The request and reporter outlive it.
class Conversion {
 public:
  Conversion(const Request& request, Reporter& reporter)
      : request_(request), reporter_(reporter), base_(converter::BaseName(request.source)) {}

  Outcome Run() {
    if (!CheckSourceToolAndFolder()) return {};
    reporter_.RunStarted({request_.source, request_.dark_source, folder_, base_, request_.margin});
    source_ = std::make_unique<WorkingImage>(request_, request_.source, files_.source, context_, reporter_, false);
    const std::vector<PixelSize> outputs = OutputSizes(false);
    if (!source_->Prepare(outputs)) return {};
    if (HasDarkSource()) {
      dark_source_ =
          std::make_unique<WorkingImage>(request_, request_.dark_source, files_.dark_source, context_, reporter_, true);
      if (!dark_source_->Prepare(OutputSizes(true))) {
        RemoveIntermediates();
        return {};
      }
    }
    if (source_->warning()) reporter_.Warn(*source_->warning());
    WarnIfFadingOnDarkPage();
    MakeOutputs();
    RemoveIntermediates();  // a failed removal is passed over: the outputs are what matters
    reporter_.Summary(made_.size());
    return {true, made_};
  }

 private:
  bool HasDarkSource() const {
    return !request_.dark_source.empty() &&
           (!files_.outputs.dark_wizard_images.empty() || !files_.outputs.dark_wizard_small_images.empty());
  }

  // Everything before the first image step: the sources, the tool, the
  // folder and the guards over the run's files. False when the run stops.
  bool CheckSourceToolAndFolder() {
    for (const std::string* source : {&request_.source, &request_.dark_source}) {
      if (source != &request_.source && source->empty()) continue;
      if (platform::StatPath(*source).not_exist) {
        Stop stop = StopFor(StopReason::kSourceMissing);
        stop.source = *source;
        stop.dark_source = source != &request_.source;
        return Stopped(stop);
      }
    }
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

    converter::OutputSelection outputs = request_.outputs;
    outputs.dark_images = outputs.dark_images && !request_.dark_source.empty();
    const std::optional<converter::IntermediateSteps> dark_steps =
        outputs.dark_images ? std::optional(StepsFor(request_.dark_source)) : std::nullopt;
    files_ = converter::PlanRunFiles(folder_, base_, StepsFor(request_.source), outputs, dark_steps);
    for (const std::string* source : {&request_.source, &request_.dark_source}) {
      if (source->empty()) continue;
      if (const auto collision = converter::FindSourceCollision(*source, files_.All())) {
        Stop stop = StopFor(StopReason::kSourceOverwritten);
        stop.source = *source;
        stop.dark_source = source != &request_.source;
        stop.path = *collision;
        return Stopped(stop);
      }
    }
    if (const auto clash = converter::FindOutputClash(files_.All())) {
      Stop stop = StopFor(StopReason::kFilesClash);
      stop.path = clash->first;
      stop.other_path = clash->second;
      return Stopped(stop);
    }
    return true;
  }

  // The steps before the outputs that write a file of their own, for one
  // source.
  converter::IntermediateSteps StepsFor(const std::string& source) const {
    const converter::SourceKind kind = converter::KindOfSource(source);
    const bool is_vector = kind == converter::SourceKind::kVector;
    return {.extract_icon = kind == converter::SourceKind::kIcon,
            .draw_vector = is_vector && !request_.svg_renderer.empty(),
            .make_transparent = request_.make_transparent,
            .trim = request_.trim,
            .may_shrink = !is_vector};
  }

  // Without a dark source, a target that shows dark pages gets a word when
  // the picture would barely show on them. A measure that cannot be had
  // says nothing.
  void WarnIfFadingOnDarkPage() {
    const converter::OutputSelection& selection = request_.outputs;
    if (!selection.inno_target || !converter::TargetReadsDarkImages(*selection.inno_target)) return;
    if (!request_.dark_source.empty()) return;
    if (files_.outputs.wizard_images.empty() && files_.outputs.wizard_small_images.empty()) return;
    std::string answer;
    if (!converter::MeasureDarkPageContrast(context_, source_->path(), request_.verbose, &answer,
                                            source_->RenderDensity())
             .ok()) {
      return;
    }
    double covered = 0;
    double standing_out = 0;
    if (std::sscanf(answer.c_str(), " %lf , %lf", &covered, &standing_out) != 2 || !(covered > 0)) return;
    const double share = 100 * standing_out / covered;
    if (share >= kLeastStandingOutShare) return;
    reporter_.Warn({.kind = WarningKind::kFadesOnDarkPage, .standing_out_percent = std::llround(share)});
  }

  // The canvas of every output asked for (of the dark source's, or of the
  // source's); an icon's is its largest image.
  std::vector<PixelSize> OutputSizes(bool of_dark_source) const {
    const converter::PlannedOutputs& planned = files_.outputs;
    std::vector<PixelSize> sizes;
    if (!of_dark_source) {
      for (const auto* icon : {&planned.app_icon, &planned.favicon}) {
        if (!icon->has_value()) continue;
        const auto& icon_sizes = (*icon)->sizes;
        const int64_t largest = icon_sizes.empty() ? 0 : *std::max_element(icon_sizes.begin(), icon_sizes.end());
        sizes.push_back({largest, largest});
      }
    }
    const std::array<const std::vector<converter::PlannedBitmap>*, 2> bitmap_lists =
        of_dark_source ? std::array{&planned.dark_wizard_images, &planned.dark_wizard_small_images}
                       : std::array{&planned.wizard_images, &planned.wizard_small_images};
    for (const auto* bitmaps : bitmap_lists) {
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
                                        std::pair{Step::kWizardSmallImages, &planned.wizard_small_images},
                                        std::pair{Step::kDarkWizardImages, &planned.dark_wizard_images},
                                        std::pair{Step::kDarkWizardSmallImages, &planned.dark_wizard_small_images}}) {
      const bool dark = step == Step::kDarkWizardImages || step == Step::kDarkWizardSmallImages;
      for (size_t i = 0; i < bitmaps->size(); ++i) {
        const converter::PlannedBitmap& bitmap = (*bitmaps)[i];
        outputs.push_back({{.step = step,
                            .path = bitmap.path,
                            .width = bitmap.width,
                            .height = bitmap.height,
                            .dpi = bitmap.dpi,
                            .scaling = bitmap.scaling,
                            .last_of_step = i + 1 == bitmaps->size()},
                           {},
                           dark});
      }
    }
    return outputs;
  }

  platform::Status Render(const OutputStep& output) const {
    const StepFile& file = output.file;
    const WorkingImage& image = output.from_dark_source ? *dark_source_ : *source_;
    const std::string& working = image.path();
    const int64_t density = image.RenderDensity();
    if (!output.icon_sizes.empty()) {
      return converter::createICO(context_, working, file.path, output.icon_sizes, request_.verbose, density);
    }
    if (request_.outputs.bitmap_format == converter::BitmapFormat::kBmp) {
      return converter::createBMP(context_, working, file.path, file.width, file.height, request_.verbose, density);
    }
    return converter::createPNG(context_, working, file.path, file.width, file.height, request_.verbose, density);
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

  void RemoveIntermediates() {
    for (const WorkingImage* image : {source_.get(), dark_source_.get()}) {
      if (image == nullptr) continue;
      for (const std::string& path : image->intermediates()) platform::RemoveFile(path, nullptr);
    }
  }

  const Request& request_;
  Reporter& reporter_;
  const std::string base_;
  converter::InvocationContext context_;
  std::string folder_;
  converter::RunFiles files_;
  std::unique_ptr<WorkingImage> source_;
  std::unique_ptr<WorkingImage> dark_source_;
  std::vector<std::string> made_;
};

}  // namespace

Outcome RunRequest(const Request& request, Reporter& reporter) { return Conversion(request, reporter).Run(); }

}  // namespace pipeline
