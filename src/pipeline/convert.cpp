#include "pipeline/convert.h"

#include <functional>
#include <vector>

#include "config/config.h"
#include "converter/bitmap_step.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_clash.h"
#include "converter/output_paths.h"
#include "converter/source_guard.h"
#include "converter/step_runner.h"
#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace converter {

void Options::log(const std::string& line) const {
  if (OnLog) OnLog(line);
}

namespace {

// The folder the outputs go to: OutputDir, else the source's folder; "."
// becomes the absolute working folder.
std::string OutputFolder(const Options& options) {
  std::string folder = options.OutputDir.empty() ? platform::paths::Dir(options.Source) : options.OutputDir;
  if (folder == ".") {
    std::string working_dir;
    if (platform::GetWorkingDir(&working_dir, nullptr)) folder = working_dir;
  }
  return folder;
}

// The state of one run. Every member is set up before the first image step.
class Conversion {
 public:
  explicit Conversion(Options options)
      : options_(std::move(options)),
        context_(WindowedContext(config::FindMagick)),
        base_(BaseName(options_.Source)),
        is_ico_(platform::ToLowerAscii(Extension(options_.Source)) == ".ico") {}

  Result Run() {
    if (platform::StatPath(options_.Source).not_exist) {
      return Stop(platform::Status::Error("a '" + options_.Source + "' fájl nem található"));
    }
    if (!CheckImageMagick()) return Stop(platform::Status::Error("az ImageMagick (magick) nem található"));

    const std::string folder = OutputFolder(options_);
    std::string err;
    if (!platform::MakeDirs(folder, &err)) {
      return Stop(platform::Status::Error("nem sikerült létrehozni a kimeneti mappát: " + err));
    }
    files_ = PlanRunFiles(folder, base_, {.extract_icon = is_ico_, .make_transparent = true, .trim = !options_.NoTrim},
                          {.app_icon = !options_.NoIco,
                           .favicon = !options_.NoFavicon,
                           .wizard_images = !options_.NoWizard,
                           .wizard_small_images = !options_.NoSmall});
    if (const auto collision = FindSourceCollision(options_.Source, files_.All())) {
      return Stop(platform::Status::Error("a(z) '" + options_.Source + "' forrásfájlt felülírná a(z) '" +
                                          *collision + "' kimeneti fájl; válassz másik kimeneti mappát"));
    }
    if (const auto clash = FindOutputClash(files_.All())) {
      return Stop(platform::Status::Error("a(z) '" + clash->first + "' és a(z) '" + clash->second +
                                          "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat; kapcsold "
                                          "be a 'Favicon kihagyása' beállítást, vagy nevezd át a forrásfájlt"));
    }

    options_.log("Forrásfájl: " + options_.Source);
    options_.log("Kimeneti mappa: " + folder);

    std::string input = options_.Source;
    if (is_ico_) {
      options_.log("ICO fájl detektálva, legnagyobb kép kinyerése...");
      const platform::Status status = extractLargestFromICO(context_, input, files_.extraction, options_.Verbose);
      if (!status.ok()) return Stop(status.Wrapped("hiba az ICO feldolgozása során: "));
      intermediates_.push_back(files_.extraction);
      input = files_.extraction;
    }

    options_.log("Fehér háttér eltávolítása...");
    const platform::Status transparent = makeTransparent(context_, input, files_.transparent, options_.Verbose);
    if (!transparent.ok()) {
      RemoveIntermediates();
      return Stop(transparent.Wrapped("hiba a transzparencia létrehozása során: "));
    }
    intermediates_.push_back(files_.transparent);

    working_ = files_.transparent;
    if (!options_.NoTrim) {
      options_.log("Margó módosítás: trim + " + std::to_string(options_.Margin) + " px keret");
      const platform::Status trimmed =
          trimAndAddMargin(context_, files_.transparent, files_.processed, options_.Margin, options_.Verbose);
      if (!trimmed.ok()) return Stop(trimmed.Wrapped("hiba a margó módosítás során: "));
      working_ = files_.processed;
    }

    MakeOutputs();

    if (working_ != files_.transparent) platform::RemoveFile(working_, nullptr);
    RemoveIntermediates();
    options_.log("Összesen " + std::to_string(result_.GeneratedFiles.size()) + " fájl létrehozva.");
    return result_;
  }

 private:
  Result Stop(const platform::Status& error) {
    Result stopped;
    stopped.Error = error;
    return stopped;
  }

  // The outputs render side by side; their lines reach OnLog on this
  // thread in catalogue order, as each output and every one before it ends.
  void MakeOutputs() {
    const PlannedOutputs& outputs = files_.outputs;
    std::vector<IndependentStep> steps;
    if (outputs.app_icon) steps.push_back(IconStep(*outputs.app_icon, "ICO fájl generálása..."));
    if (outputs.favicon) steps.push_back(IconStep(*outputs.favicon, "Favicon generálása..."));
    AddBitmapSteps(outputs.wizard_images, "WizardImageFile képek generálása...", &steps);
    AddBitmapSteps(outputs.wizard_small_images, "WizardSmallImageFile képek generálása...", &steps);
    RunSteps(steps, ParallelStepLimit());
  }

  IndependentStep IconStep(const PlannedIcon& icon, const std::string& heading) {
    return {.announce = [this, heading] { options_.log(heading); },
            .run = [this, icon]() -> StepRelease {
              const platform::Status status = createICO(context_, working_, icon.path, icon.sizes, options_.Verbose);
              return [this, icon, status] { ReportIcon(icon, status); };
            }};
  }

  void ReportIcon(const PlannedIcon& icon, const platform::Status& status) {
    if (!status.ok()) {
      options_.log("  Hiba: " + status.message());
      return;
    }
    options_.log("  Létrehozva: " + platform::paths::Base(icon.path));
    result_.GeneratedFiles.push_back(icon.path);
  }

  // One step per bitmap, the section's heading in front of the first.
  void AddBitmapSteps(const std::vector<PlannedBitmap>& bitmaps, const std::string& heading,
                      std::vector<IndependentStep>* steps) {
    for (size_t i = 0; i < bitmaps.size(); ++i) {
      steps->push_back({.announce = i == 0 ? std::function<void()>([this, heading] { options_.log(heading); })
                                           : nullptr,
                        .run = [this, bitmap = bitmaps[i]]() -> StepRelease {
                          const BitmapReport report = MakeBitmap(context_, working_, bitmap, options_.Verbose);
                          return [this, bitmap, report] { ReportBitmap(bitmap, report); };
                        }});
    }
  }

  void ReportBitmap(const PlannedBitmap& bitmap, const BitmapReport& report) {
    options_.log(report.line);
    if (report.made) result_.GeneratedFiles.push_back(bitmap.path);
  }

  // A failed removal is ignored.
  void RemoveIntermediates() {
    for (const std::string& path : intermediates_) platform::RemoveFile(path, nullptr);
  }

  Options options_;
  const InvocationContext context_;
  const std::string base_;
  const bool is_ico_;
  RunFiles files_;
  std::string working_;
  std::vector<std::string> intermediates_;
  Result result_;
};

}  // namespace

Result Convert(Options options) { return Conversion(std::move(options)).Run(); }

}  // namespace converter
