#include "pipeline/convert.h"

#include "config/config.h"
#include "converter/catalogue.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_paths.h"
#include "converter/source_guard.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace converter {

void Options::log(const std::string& line) const {
  if (OnLog) OnLog(line);
}

namespace {

std::string Dimensions(int64_t width, int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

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
        is_ico_(LowerAscii(Extension(options_.Source)) == ".ico") {}

  Result Run() {
    if (platform::StatPath(options_.Source).not_exist) {
      return Stop(platform::Status::Error("a '" + options_.Source + "' fájl nem található"));
    }
    if (!CheckImageMagick()) return Stop(platform::Status::Error("az ImageMagick (magick) nem található"));

    folder_ = OutputFolder(options_);
    std::string err;
    if (!platform::MakeDirs(folder_, &err)) {
      return Stop(platform::Status::Error("nem sikerült létrehozni a kimeneti mappát: " + err));
    }
    extraction_ = InFolder(ExtractionName(base_));
    transparent_ = InFolder(TransparentName(base_));
    processed_ = InFolder(ProcessedName(base_, ProcessingExtension(options_.Source)));
    if (const auto collision = findSourceCollision(options_.Source, PlannedPaths())) {
      return Stop(platform::Status::Error("a(z) '" + options_.Source + "' forrásfájlt felülírná a(z) '" +
                                          *collision + "' kimeneti fájl; válassz másik kimeneti mappát"));
    }

    options_.log("Forrásfájl: " + options_.Source);
    options_.log("Kimeneti mappa: " + folder_);

    std::string input = options_.Source;
    if (is_ico_) {
      options_.log("ICO fájl detektálva, legnagyobb kép kinyerése...");
      const platform::Status status = extractLargestFromICO(context_, input, extraction_, options_.Verbose);
      if (!status.ok()) return Stop(status.Wrapped("hiba az ICO feldolgozása során: "));
      intermediates_.push_back(extraction_);
      input = extraction_;
    }

    options_.log("Fehér háttér eltávolítása...");
    const platform::Status transparent = makeTransparent(context_, input, transparent_, options_.Verbose);
    if (!transparent.ok()) {
      RemoveIntermediates();
      return Stop(transparent.Wrapped("hiba a transzparencia létrehozása során: "));
    }
    intermediates_.push_back(transparent_);

    working_ = transparent_;
    if (!options_.NoTrim) {
      options_.log("Margó módosítás: trim + " + std::to_string(options_.Margin) + " px keret");
      const platform::Status trimmed =
          trimAndAddMargin(context_, transparent_, processed_, options_.Margin, options_.Verbose);
      if (!trimmed.ok()) return Stop(trimmed.Wrapped("hiba a margó módosítás során: "));
      working_ = processed_;
    }

    if (!options_.NoIco) {
      options_.log("ICO fájl generálása...");
      MakeIcon(InFolder(AppIconName(base_)), appIconSizes);
    }
    if (!options_.NoFavicon) {
      options_.log("Favicon generálása...");
      MakeIcon(InFolder(FaviconName()), faviconSizes);
    }
    if (!options_.NoWizard) {
      options_.log("WizardImageFile képek generálása...");
      for (const auto& row : wizardImageSizes) MakePng(row.Width, row.Height, row.DPI, row.DPI);
    }
    if (!options_.NoSmall) {
      options_.log("WizardSmallImageFile képek generálása...");
      for (const auto& row : wizardSmallImageSizes) MakePng(row.Size, row.Size, row.DPI, row.Size);
    }

    if (working_ != transparent_) platform::RemoveFile(working_, nullptr);
    RemoveIntermediates();
    options_.log("Összesen " + std::to_string(result_.GeneratedFiles.size()) + " fájl létrehozva.");
    return result_;
  }

 private:
  std::string InFolder(const std::string& name) const { return platform::paths::Join(folder_, name); }

  // Every file this run would write.
  std::vector<std::string> PlannedPaths() const {
    std::vector<std::string> paths;
    if (is_ico_) paths.push_back(extraction_);
    paths.push_back(transparent_);
    if (!options_.NoTrim) paths.push_back(processed_);
    const std::vector<std::string> outputs = OutputPaths(
        folder_, base_, {!options_.NoIco, !options_.NoFavicon, !options_.NoWizard, !options_.NoSmall});
    paths.insert(paths.end(), outputs.begin(), outputs.end());
    return paths;
  }

  Result Stop(const platform::Status& error) {
    Result stopped;
    stopped.Error = error;
    return stopped;
  }

  void MakeIcon(const std::string& target, std::span<const int64_t> sizes) {
    const platform::Status status = createICO(context_, working_, target, sizes, options_.Verbose);
    if (!status.ok()) {
      options_.log("  Hiba: " + status.message());
      return;
    }
    options_.log("  Létrehozva: " + platform::paths::Base(target));
    result_.GeneratedFiles.push_back(target);
  }

  void MakePng(int64_t width, int64_t height, int64_t dpi, int64_t name_number) {
    const std::string target = InFolder(ScaledImageName(base_, name_number));
    const platform::Status status = createPNG(context_, working_, target, width, height, options_.Verbose);
    if (!status.ok()) {
      options_.log("  Hiba (" + Dimensions(width, height) + "): " + status.message());
      return;
    }
    options_.log("  " + Dimensions(width, height) + " @ " + std::to_string(dpi) +
                 " DPI: " + platform::paths::Base(target));
    result_.GeneratedFiles.push_back(target);
  }

  // A failed removal is ignored.
  void RemoveIntermediates() {
    for (const std::string& path : intermediates_) platform::RemoveFile(path, nullptr);
  }

  Options options_;
  const InvocationContext context_;
  const std::string base_;
  const bool is_ico_;
  std::string folder_;
  std::string extraction_;
  std::string transparent_;
  std::string processed_;
  std::string working_;
  std::vector<std::string> intermediates_;
  Result result_;
};

}  // namespace

Result Convert(Options options) { return Conversion(std::move(options)).Run(); }

}  // namespace converter
