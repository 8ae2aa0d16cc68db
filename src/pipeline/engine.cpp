#include "pipeline/engine.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <memory>
#include <optional>
#include <span>

#include "converter/image_signature.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_clash.h"
#include "converter/resource_limits.h"
#include "converter/source_formats.h"
#include "converter/source_guard.h"
#include "converter/step_runner.h"
#include "pipeline/icon_render.h"
#include "pipeline/message_paths.h"
#include "pipeline/output_batches.h"
#include "pipeline/output_folder.h"
#include "pipeline/page_check.h"
#include "pipeline/render_scale.h"
#include "pipeline/working_image.h"
#include "platform/files.h"
#include "platform/interruption.h"
#include "platform/paths.h"
#include "platform/work_folder.h"

namespace pipeline {
namespace {

// The sources a run reads, the first one always.
enum class SourceRole { kMain, kDark, kBack, kDarkBack };
constexpr std::array<SourceRole, 4> kSourceRoles = {SourceRole::kMain, SourceRole::kDark, SourceRole::kBack,
                                                    SourceRole::kDarkBack};

// A source's role as a stop tells of it.
WhichSource WhichOf(SourceRole role) {
  switch (role) {
    case SourceRole::kMain: break;
    case SourceRole::kDark: return WhichSource::kDarkSource;
    case SourceRole::kBack:
    case SourceRole::kDarkBack: return WhichSource::kBackSource;
  }
  return WhichSource::kSource;
}

// One output of the catalogue, and for an icon the edge lengths it holds.
struct OutputStep {
  StepFile file;
  std::span<const int64_t> icon_sizes;  // empty for a bitmap
  SourceRole source = SourceRole::kMain;
};

// A background source is taken whole: neither trimmed nor made transparent.
Request BackdropRequest(const Request& request) {
  Request backdrop = request;
  backdrop.trim = false;
  backdrop.make_transparent = false;
  backdrop.margin = 0;
  backdrop.margin_percent.reset();
  return backdrop;
}

// The state of one run. The request and reporter outlive it.
class Conversion {
 public:
  Conversion(const Request& request, Reporter& reporter)
      : request_(request),
        backdrop_request_(BackdropRequest(request)),
        reporter_(reporter),
        base_(converter::BaseName(request.source)) {}

  Outcome Run() {
    if (!CheckSourcesToolAndFolder() || !PlanAndGuardOutputs() || !MakeWorkFolder()) return {};
    reporter_.RunStarted({request_.source, request_.dark_source, folder_, base_, request_.margin,
                          request_.margin_percent});
    WarnIfNamedOtherwise();
    source_ = std::make_unique<WorkingImage>(request_, request_.source, FormatOf(SourceRole::kMain), source_files_,
                                             held_folder_, context_, reporter_, false);
    if (!source_->Prepare(OutputSizes(false))) return StoppedAfterCleanUp(source_->stop());
    if (HasDarkSource()) {
      dark_source_ = std::make_unique<WorkingImage>(request_, request_.dark_source, FormatOf(SourceRole::kDark),
                                                    dark_files_, held_folder_, context_, reporter_, true);
      if (!dark_source_->Prepare(OutputSizes(true))) return StoppedAfterCleanUp(dark_source_->stop());
    }
    for (const SourceRole role : {SourceRole::kBack, SourceRole::kDarkBack}) {
      if (!HasSource(role)) continue;
      std::unique_ptr<WorkingImage>& image = role == SourceRole::kBack ? back_source_ : dark_back_source_;
      image = std::make_unique<WorkingImage>(backdrop_request_, SourceOf(role), FormatOf(role), FilesOf(role),
                                             held_folder_, context_, reporter_, true);
      if (!image->Prepare(BitmapSizes(PlannedFor(role)))) {
        Stop stop = image->stop();
        if (auto* failed = std::get_if<stop::StepFailed>(&stop)) failed->role = WhichSource::kBackSource;
        return StoppedAfterCleanUp(stop);
      }
    }
    for (const RunWarning& warning : source_->warnings()) reporter_.Warn(warning);
    MakeOutputs();
    FolderStillOurs();   // a folder replaced after the last output is told of all the same
    RemoveWorkFolder();  // a failed removal is passed over: the outputs are what matters
    if (folder_replaced_) return Stopped(stop::WorkFolderReplaced{.folder = held_path_}), Outcome{false, MadePaths()};
    if (platform::InterruptionSeen() != platform::Interruption::kNone) {
      return Stopped(stop::Interrupted{.interruption = platform::InterruptionSeen(), .made = made_.size()}),
             Outcome{false, MadePaths()};
    }
    if (made_.empty() && !outputs_.Paths().empty()) return Stopped(stop::NothingMade{}), Outcome{};
    reporter_.Summary(made_);
    return {true, MadePaths()};
  }

 private:
  const std::string& SourceOf(SourceRole role) const {
    switch (role) {
      case SourceRole::kMain: break;
      case SourceRole::kDark: return request_.dark_source;
      case SourceRole::kBack: return request_.back_source;
      case SourceRole::kDarkBack: return request_.dark_back_source;
    }
    return request_.source;
  }

  const converter::WorkingFiles& FilesOf(SourceRole role) const {
    switch (role) {
      case SourceRole::kMain: break;
      case SourceRole::kDark: return dark_files_;
      case SourceRole::kBack: return back_files_;
      case SourceRole::kDarkBack: return dark_back_files_;
    }
    return source_files_;
  }

  const WorkingImage& ImageOf(SourceRole role) const {
    switch (role) {
      case SourceRole::kMain: break;
      case SourceRole::kDark: return *dark_source_;
      case SourceRole::kBack: return *back_source_;
      case SourceRole::kDarkBack: return *dark_back_source_;
    }
    return *source_;
  }

  // The background pictures planned from a background source.
  const std::vector<converter::PlannedBitmap>& PlannedFor(SourceRole role) const {
    return role == SourceRole::kDarkBack ? outputs_.dark_back_images : outputs_.back_images;
  }

  // Whether a background source is given and has pictures to make.
  bool HasSource(SourceRole role) const { return !SourceOf(role).empty() && !PlannedFor(role).empty(); }

  static std::vector<PixelSize> BitmapSizes(const std::vector<converter::PlannedBitmap>& bitmaps) {
    std::vector<PixelSize> sizes;
    for (const converter::PlannedBitmap& bitmap : bitmaps) sizes.push_back({bitmap.width, bitmap.height});
    return sizes;
  }

  bool HasDarkSource() const {
    return !request_.dark_source.empty() &&
           (!outputs_.dark_wizard_images.empty() || !outputs_.dark_wizard_small_images.empty());
  }

  // Everything before the first image step: the sources, the tool and the
  // folder. False when the run stops.
  bool CheckSourcesToolAndFolder() {
    for (const SourceRole role : kSourceRoles) {
      const std::string* source = &SourceOf(role);
      if (role != SourceRole::kMain && source->empty()) continue;
      const platform::FileStatus status = platform::StatPath(*source);
      // A pipe or a device would keep its reader waiting, a folder has no
      // picture: the first is refused before anything reads it. A source
      // whose status cannot be read is left to the tool.
      if (status.error.kind() == platform::ErrorKind::kNotFound) return Stopped(stop::SourceMissing{*source});
      if (status.exists && !status.is_regular) return Stopped(stop::SourceNotRegular{*source});
    }
    const std::optional<converter::InvocationContext> context = request_.find_imagemagick();
    if (!context) return Stopped(stop::NoImageMagick{});
    context_ = *context;

    folder_ = OutputFolder(request_.source, request_.output_dir, request_.absolute_given_dot);
    if (!request_.output_dir.empty() || request_.create_source_folder) {
      if (platform::Status made = platform::MakeDirs(folder_); !made.ok()) {
        return Stopped(stop::FolderNotMade{.folder = folder_, .error = converter::Fault::System(std::move(made))});
      }
    }
    return true;
  }

  // What the source is, by its bytes: a file of no format a run reads
  // stops it, and so does one that cannot be read.
  bool SniffSources() {
    for (const SourceRole role : kSourceRoles) {
      const std::string& source = SourceOf(role);
      if (role != SourceRole::kMain && source.empty()) continue;
      converter::PictureFormat& format = formats_[static_cast<size_t>(role)];
      const converter::Fault sniffed = converter::SniffImageFile(source, &format);
      if (sniffed.ok() && format != converter::PictureFormat::kUnknown) continue;
      if (sniffed.ok()) return Stopped(stop::SourceNotAPicture{source});
      return Stopped(stop::StepFailed{
          .step = Step::kStageSource, .error = sniffed, .source = source, .role = WhichOf(role)});
    }
    return true;
  }

  converter::PictureFormat FormatOf(SourceRole role) const { return formats_[static_cast<size_t>(role)]; }

  // A source whose name says another kind of file than its bytes is read
  // as the bytes say; the user hears of it.
  void WarnIfNamedOtherwise() {
    for (const SourceRole role : kSourceRoles) {
      if (role == SourceRole::kDark ? !HasDarkSource() : role != SourceRole::kMain && !HasSource(role)) continue;
      const std::string& source = SourceOf(role);
      if (converter::KindOf(FormatOf(role)) == converter::KindOfSource(source)) continue;
      reporter_.Warn(warning::NameSaysOtherwise{.source = source, .format = FormatOf(role)});
    }
  }

  // The outputs, and the guards over them: none may be a source, no two
  // may be one file.
  bool PlanAndGuardOutputs() {
    converter::OutputSelection outputs = request_.outputs;
    outputs.dark_images = outputs.dark_images && !request_.dark_source.empty();
    outputs.back_images = outputs.back_images && !request_.back_source.empty();
    outputs.dark_back_images = outputs.back_images && outputs.dark_back_images && !request_.dark_back_source.empty();
    outputs_ = converter::PlanOutputs(folder_, base_, outputs);
    const std::vector<std::string> paths = outputs_.Paths();
    for (const SourceRole role : kSourceRoles) {
      const std::string* source = &SourceOf(role);
      if (source->empty()) continue;
      if (const auto collision = converter::FindSourceCollision(*source, paths)) {
        return Stopped(stop::SourceOverwritten{.source = *source, .output = *collision});
      }
    }
    if (const auto clash = converter::FindOutputClash(paths)) {
      return Stopped(stop::FilesClash{.path = clash->first, .other_path = clash->second});
    }
    return true;
  }

  // The run's own folder, in the output folder, held until the clean-up;
  // what the sources are (by their bytes); the intermediate files planned
  // in the folder; and its folder for every child's temporary files.
  bool MakeWorkFolder() {
    if (platform::Status made = held_folder_.Make(folder_); !made.ok()) {
      return Stopped(stop::WorkFolderNotMade{.folder = folder_, .error = converter::Fault::System(std::move(made))});
    }
    work_folder_ = held_path_ = held_folder_.path();
    // Every child starts in the folder held, which names its files by their
    // bare names and its temporary folder as "tmp".
    context_.RunFolder = &held_folder_;
    context_.TemporaryFolder = platform::kChildTemporaryFolder;
    if (!SniffSources()) {
      RemoveWorkFolder();
      return false;
    }
    const auto plan = [&](const char* prefix, SourceRole role, converter::IntermediateSteps steps) {
      return converter::PlanWorkingFiles(work_folder_, prefix, FormatOf(role), steps);
    };
    source_files_ = plan("work", SourceRole::kMain, StepsFor(FormatOf(SourceRole::kMain)));
    if (HasDarkSource()) dark_files_ = plan("dark", SourceRole::kDark, StepsFor(FormatOf(SourceRole::kDark)));
    if (HasSource(SourceRole::kBack)) {
      back_files_ = plan("back", SourceRole::kBack, BackdropSteps(FormatOf(SourceRole::kBack)));
    }
    if (HasSource(SourceRole::kDarkBack)) {
      dark_back_files_ = plan("dark-back", SourceRole::kDarkBack, BackdropSteps(FormatOf(SourceRole::kDarkBack)));
    }
    return true;
  }

  void RemoveWorkFolder() {
    if (work_folder_.empty()) return;
    held_folder_.Remove();
    work_folder_.clear();
  }

  // Whether the run's folder is still under its name; once it is not, the
  // run writes nothing more and says so once.
  bool FolderStillOurs() const {
    if (folder_replaced_) return false;
    if (held_folder_.StillOurs()) return true;
    folder_replaced_ = true;
    return false;
  }

  // A stop after the run's folder was made: the folder goes first.
  Outcome StoppedAfterCleanUp(const Stop& stop) {
    RemoveWorkFolder();
    Stopped(stop);
    return {};
  }

  // The steps before the outputs that write a file of their own, for one
  // source of `format`. Every source comes in under a name of ours, which
  // is all ImageMagick ever reads of it.
  converter::IntermediateSteps StepsFor(converter::PictureFormat format) const {
    const converter::SourceKind kind = converter::KindOf(format);
    const bool is_vector = kind == converter::SourceKind::kVector;
    return {.stage_source = true,
            .extract_icon = kind == converter::SourceKind::kIcon,
            .draw_vector = is_vector && !request_.svg_renderer.empty(),
            .make_transparent = request_.make_transparent,
            .trim = request_.trim,
            .may_shrink = !is_vector};
  }

  // Those of a background source, which is taken whole.
  converter::IntermediateSteps BackdropSteps(converter::PictureFormat format) const {
    converter::IntermediateSteps steps = StepsFor(format);
    steps.make_transparent = false;
    steps.trim = false;
    return steps;
  }

  // The pages each picture lands on: the wizard's white page for the
  // wizard pictures (laid onto it as BMP), and, for a target that shows dark
  // pages, the dark page for the dark source's pictures or, without a dark
  // source, for the source's own.
  std::vector<std::pair<const WorkingImage*, PagesOfPicture>> PicturesOnPages() const {
    const converter::OutputSelection& selection = request_.outputs;
    const bool light = !outputs_.wizard_images.empty() || !outputs_.wizard_small_images.empty();
    const bool reads_dark = selection.inno_target && converter::TargetReadsDarkImages(*selection.inno_target);
    const PagesOfPicture source_pages{.light = light,
                                      .bmp = light && selection.bitmap_format == converter::BitmapFormat::kBmp,
                                      .dark = light && reads_dark && request_.dark_source.empty()};
    std::vector<std::pair<const WorkingImage*, PagesOfPicture>> pictures;
    if (source_pages.light || source_pages.dark) pictures.emplace_back(source_.get(), source_pages);
    if (dark_source_) pictures.emplace_back(dark_source_.get(), PagesOfPicture{.dark = true, .dark_source = true});
    return pictures;
  }

  // One picture's page check, a step beside the outputs: one cheap measure,
  // whose warnings the reporter hears when the step's turn comes. A measure
  // that cannot be had says nothing.
  converter::IndependentStep PageCheckStep(const WorkingImage& image, PagesOfPicture pages) {
    return {.announce = nullptr, .run = [this, &image, pages]() -> converter::StepRelease {
              std::vector<RunWarning> warnings;
              std::string answer;
              if (converter::MeasurePageContrast(context_, image.path(), &answer, image.RenderDensity()).ok()) {
                if (const std::optional<PageContrast> contrast = ParsePageContrast(answer)) {
                  warnings = PageWarnings(*contrast, pages);
                }
              }
              return [this, warnings] {
                for (const RunWarning& warning : warnings) reporter_.Warn(warning);
              };
            }};
  }

  // The canvas of every output asked for (of the dark source's, or of the
  // source's); an icon's is its largest image.
  std::vector<PixelSize> OutputSizes(bool of_dark_source) const {
    const converter::PlannedOutputs& planned = outputs_;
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
    const converter::PlannedOutputs& planned = outputs_;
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
                                        std::pair{Step::kDarkWizardSmallImages, &planned.dark_wizard_small_images},
                                        std::pair{Step::kBackImages, &planned.back_images},
                                        std::pair{Step::kDarkBackImages, &planned.dark_back_images}}) {
      const SourceRole source = step == Step::kDarkWizardImages || step == Step::kDarkWizardSmallImages
                                    ? SourceRole::kDark
                                : step == Step::kBackImages     ? SourceRole::kBack
                                : step == Step::kDarkBackImages ? SourceRole::kDarkBack
                                                                : SourceRole::kMain;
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
                           source});
      }
    }
    return outputs;
  }

  // Renders an output into the run's folder under its own name, and when
  // that is there and whole, moves it to its place in one step: a file of
  // that name is replaced only by a whole one, a link there is replaced and
  // not written through. Once the run is interrupted, or its folder is
  // found replaced (before the render, or before the move), nothing more
  // starts. `own_art` gets an icon's entries made from an ICO source's own
  // images.
  converter::Fault Render(const OutputStep& output, std::vector<int64_t>* own_art) const {
    if (platform::InterruptionSeen() != platform::Interruption::kNone || !FolderStillOurs()) {
      return converter::fault::Stopped{};
    }
    const StepFile& file = output.file;
    const std::string name = platform::paths::Base(file.path);
    const std::string written = platform::paths::Join(work_folder_, name);
    const converter::Fault fault = RenderInto(output, written, own_art);
    if (!FolderStillOurs()) return converter::fault::Stopped{};
    if (!fault.ok()) {
      return ImageOf(output.source).WithSourceNamed(WithKnownPath(fault, written, file.path));
    }
    if (platform::Status moved = held_folder_.MoveOut(name, file.path); !moved.ok()) {
      held_folder_.RemoveFile(name);
      return converter::fault::NotMovedIntoPlace{.path = file.path, .cause = std::move(moved)};
    }
    return fault;
  }

  converter::Fault RenderInto(const OutputStep& output, const std::string& written,
                              std::vector<int64_t>* own_art) const {
    const StepFile& file = output.file;
    const WorkingImage& image = ImageOf(output.source);
    const std::string& working = image.path();
    const int64_t density = image.RenderDensity();
    if (output.source == SourceRole::kBack || output.source == SourceRole::kDarkBack) {
      return converter::createFilledPNG(context_, working, written, file.width, file.height, density);
    }
    if (!output.icon_sizes.empty()) {
      return RenderIcon({.context = context_,
                         .image = image,
                         .sizes = output.icon_sizes,
                         .written = written,
                         .scratch =
                             platform::paths::Join(work_folder_, file.step == Step::kAppIcon ? "icon" : "favicon"),
                         .svg_renderer = request_.svg_renderer,
                         .drawn_entries = *drawn_entries_},
                        own_art);
    }
    const converter::FitBox fit = image.OutputFit(file.width, file.height);
    if (request_.outputs.bitmap_format == converter::BitmapFormat::kBmp) {
      return converter::createBMP(context_, working, written, file.width, file.height, density, fit);
    }
    return converter::createPNG(context_, working, written, file.width, file.height, density, fit);
  }

  // Whether an output is a bitmap that may share its run with others of
  // its step: the wizard pictures as PNG or BMP, not the icons, whose
  // runs are their own, nor the backdrops, each filled whole.
  static bool Batchable(const OutputStep& output) {
    return output.icon_sizes.empty() && output.source != SourceRole::kBack && output.source != SourceRole::kDarkBack;
  }

  // The outputs of each batch (output_batches.h), in catalogue order.
  static std::vector<std::vector<OutputStep>> Batches(const std::vector<OutputStep>& outputs) {
    std::vector<BatchCandidate> candidates;
    for (const OutputStep& output : outputs) {
      const int64_t side =
          output.icon_sizes.empty() ? 0 : *std::max_element(output.icon_sizes.begin(), output.icon_sizes.end());
      candidates.push_back({.group = Batchable(output) ? static_cast<int>(output.file.step) : -1,
                            .area = output.icon_sizes.empty() ? output.file.width * output.file.height : side * side});
    }
    std::vector<std::vector<OutputStep>> batches;
    for (const std::vector<size_t>& batch : BatchOutputs(candidates)) {
      batches.emplace_back();
      for (const size_t i : batch) batches.back().push_back(outputs[i]);
    }
    return batches;
  }

  // Renders the bitmaps of a batch in one run into the run's folder and
  // moves each to its place. Nothing when the run itself fails or stops:
  // the batch is then made one output at a time, so that whatever fails
  // costs only its own output.
  std::optional<std::vector<converter::Fault>> RenderTogether(const std::vector<OutputStep>& batch) const {
    if (platform::InterruptionSeen() != platform::Interruption::kNone || !FolderStillOurs()) return std::nullopt;
    const WorkingImage& image = ImageOf(batch.front().source);
    std::vector<converter::BitmapOutput> bitmaps;
    for (const OutputStep& output : batch) {
      const StepFile& file = output.file;
      bitmaps.push_back({platform::paths::Join(work_folder_, platform::paths::Base(file.path)), file.width, file.height,
                         image.OutputFit(file.width, file.height)});
    }
    const converter::BitmapForm form = request_.outputs.bitmap_format == converter::BitmapFormat::kBmp
                                           ? converter::BitmapForm::kBmp
                                           : converter::BitmapForm::kPng;
    if (!converter::createBitmaps(context_, image.path(), bitmaps, form, image.RenderDensity()).ok() ||
        !FolderStillOurs()) {
      return std::nullopt;
    }
    std::vector<converter::Fault> faults;
    for (const OutputStep& output : batch) {
      const std::string name = platform::paths::Base(output.file.path);
      converter::Fault fault;
      if (platform::Status moved = held_folder_.MoveOut(name, output.file.path); !moved.ok()) {
        held_folder_.RemoveFile(name);
        fault = converter::fault::NotMovedIntoPlace{.path = output.file.path, .cause = std::move(moved)};
      }
      faults.push_back(std::move(fault));
    }
    return faults;
  }

  // The outputs render side by side, a batch of small bitmaps in one run;
  // the reporter hears of each on this thread in catalogue order, as soon
  // as it and every one before it ended.
  void MakeOutputs() {
    drawn_entries_ = std::make_unique<DrawnEntries>(platform::paths::Join(work_folder_, "entry"));
    const std::vector<OutputStep> outputs = OutputSteps();
    // The page checks come first, so that their words stand before the
    // outputs', and run beside them.
    std::vector<converter::IndependentStep> steps;
    for (const auto& [image, pages] : PicturesOnPages()) steps.push_back(PageCheckStep(*image, pages));
    std::optional<Step> previous;
    for (std::vector<OutputStep>& batch : Batches(outputs)) {
      const Step step = batch.front().file.step;
      const bool opens_step = previous != step;
      previous = step;
      steps.push_back({.announce =
                           opens_step ? std::function<void()>([this, step] { reporter_.StepStarted(step); }) : nullptr,
                       .run = [this, batch = std::move(batch)]() -> converter::StepRelease {
                         std::vector<std::pair<StepFile, converter::Fault>> results;
                         std::optional<std::vector<converter::Fault>> together;
                         if (batch.size() > 1) together = RenderTogether(batch);
                         for (size_t i = 0; i < batch.size(); ++i) {
                           StepFile file = batch[i].file;
                           converter::Fault fault = together ? (*together)[i] : Render(batch[i], &file.own_art_sizes);
                           results.emplace_back(std::move(file), std::move(fault));
                         }
                         return [this, results] {
                           for (const auto& [file, fault] : results) Report(file, fault);
                         };
                       }});
    }
    const bool echoes = static_cast<bool>(context_.EchoCommand);
    converter::RunSteps(steps, echoes ? 1 : converter::ParallelStepLimit());
  }

  // An output ended by the interruption, or by its folder replaced, is no
  // failure of its own: the run says once that it was stopped.
  void Report(const StepFile& file, const converter::Fault& fault) {
    if (!fault.ok()) {
      if (platform::InterruptionSeen() == platform::Interruption::kNone && !folder_replaced_) {
        reporter_.StepFailed(file, fault);
      }
      return;
    }
    made_.push_back(file);
    reporter_.FileMade(file);
  }

  std::vector<std::string> MadePaths() const {
    std::vector<std::string> paths;
    for (const StepFile& file : made_) paths.push_back(file.path);
    return paths;
  }

  bool Stopped(const Stop& stop) {
    reporter_.RunStopped(stop);
    return false;
  }

  const Request& request_;
  const Request backdrop_request_;  // the request as the background sources are prepared for
  Reporter& reporter_;
  const std::string base_;
  converter::InvocationContext context_;
  std::string folder_;
  std::string work_folder_;  // the run's own, inside folder_; empty once removed
  std::string held_path_;    // the run's own folder's path, kept for a stop after its removal
  platform::WorkFolder held_folder_;
  mutable std::atomic<bool> folder_replaced_ = false;  // set by whichever step found it replaced
  converter::PlannedOutputs outputs_;
  // What each source is, by its bytes, in the order of kSourceRoles.
  std::array<converter::PictureFormat, kSourceRoles.size()> formats_{};
  converter::WorkingFiles source_files_;
  converter::WorkingFiles dark_files_;
  converter::WorkingFiles back_files_;
  converter::WorkingFiles dark_back_files_;
  std::unique_ptr<WorkingImage> source_;
  std::unique_ptr<WorkingImage> dark_source_;
  std::unique_ptr<WorkingImage> back_source_;
  std::unique_ptr<WorkingImage> dark_back_source_;
  std::unique_ptr<DrawnEntries> drawn_entries_;  // the icons' entries made at their own size, shared
  std::vector<StepFile> made_;
};

}  // namespace

Outcome RunRequest(const Request& request, Reporter& reporter) { return Conversion(request, reporter).Run(); }

}  // namespace pipeline
