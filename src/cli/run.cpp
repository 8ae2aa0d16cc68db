#include "cli/run.h"

#include "cli/check_magick.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/inno_snippet.h"
#include "cli/source_resolution.h"
#include "converter/catalogue.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_paths.h"
#include "converter/source_guard.h"
#include "orvik/version.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace cli {
namespace {

const std::string kSeparatorLine(50, '=');

void PrintLine(const std::string& line) { platform::WriteStdout(line + "\n"); }

std::string DimensionsText(int64_t width, int64_t height) {
  return std::to_string(width) + "x" + std::to_string(height);
}

// The output folder when -output is not given: the source's folder, or the
// absolute working folder for a source without one ("" if it can't be read).
std::string SourceFolder(const std::string& source) {
  const std::string folder = platform::paths::Dir(source);
  if (folder != ".") return folder;
  std::string working_dir;
  if (!platform::GetWorkingDir(&working_dir, nullptr)) return "";
  return working_dir;
}

// One conversion after the command line, the source, ImageMagick and the
// output folder have been settled.
class ConversionRun {
 public:
  ConversionRun(const RunSettings& settings, const ResolvedSource& source, std::string output_folder,
                const std::string& program)
      : settings_(settings),
        kind_(source.kind),
        source_(source.path),
        folder_(std::move(output_folder)),
        base_(converter::BaseName(source.path)),
        context_(converter::ConsoleContext(program)) {}

  int Run() {
    const bool is_ico = kind_ == ".ico";
    if (is_ico) extraction_ = InFolder(converter::ExtractionName(base_));
    working_ = settings_.no_trim ? (is_ico ? extraction_ : source_) : InFolder(ProcessedName());

    if (const auto collision = converter::findSourceCollision(source_, PlannedPaths())) {
      PrintLine("Hiba: A(z) '" + source_ + "' forrásfájlt felülírná a(z) '" + *collision +
                "' kimeneti fájl! Adj meg másik kimeneti mappát a -output opcióval.");
      return 1;
    }

    PrintBanner();
    if (is_ico && !ExtractIcon()) return 1;
    if (!settings_.no_trim && !Trim()) return 1;
    if (!settings_.no_ico) MakeAppIcon();
    if (!settings_.no_favicon) MakeFavicon();
    if (!settings_.no_wizard) MakeWizardImages();
    if (!settings_.no_small) MakeWizardSmallImages();
    CleanUp();

    PrintLine(kSeparatorLine);
    PrintLine("Összesen " + std::to_string(created_) + " fájl létrehozva.");
    PrintLine("");
    platform::WriteStdout(innoSetupSnippet(base_));
    return 0;
  }

 private:
  std::string InFolder(const std::string& name) const { return platform::paths::Join(folder_, name); }

  std::string ProcessedName() const {
    return converter::ProcessedName(base_, converter::ProcessingExtension(source_));
  }

  // Every file this run would write.
  std::vector<std::string> PlannedPaths() const {
    std::vector<std::string> paths;
    if (!extraction_.empty()) paths.push_back(extraction_);
    if (!settings_.no_trim) paths.push_back(working_);
    const std::vector<std::string> outputs = converter::OutputPaths(
        folder_, base_, {!settings_.no_ico, !settings_.no_favicon, !settings_.no_wizard, !settings_.no_small});
    paths.insert(paths.end(), outputs.begin(), outputs.end());
    return paths;
  }

  void PrintBanner() const {
    PrintLine(std::string("Orvik v") + orvik::kVersion + " - Kép konvertáló Inno Setup telepítőhöz");
    PrintLine(kSeparatorLine);
    PrintLine("Forrásfájl: " + source_);
    PrintLine("Kimeneti mappa: " + folder_);
    PrintLine("");
  }

  bool ExtractIcon() {
    PrintLine("ICO fájl detektálva, legnagyobb kép kinyerése...");
    const platform::Status status =
        converter::extractLargestFromICO(context_, source_, extraction_, settings_.is_verbose());
    if (!status.ok()) {
      PrintLine("Hiba az ICO feldolgozása során: " + status.message());
      return false;
    }
    PrintLine("  Kinyerve: " + extraction_);
    PrintLine("");
    source_ = extraction_;
    return true;
  }

  bool Trim() {
    PrintLine("Margó módosítás: trim + " + std::to_string(settings_.margin) + " px keret");
    printMarginRecommendations();
    PrintLine("");
    const platform::Status status =
        converter::trimAndAddMargin(context_, source_, working_, settings_.margin, settings_.is_verbose());
    if (!status.ok()) {
      PrintLine("Hiba a margó módosítás során: " + status.message());
      return false;
    }
    return true;
  }

  void MakeAppIcon() {
    PrintLine("ICO fájl generálása (Inno Setup alkalmazás ikon)...");
    printIcoInfo();
    WriteIcon(InFolder(converter::AppIconName(base_)), converter::appIconSizes);
  }

  void MakeFavicon() {
    PrintLine("Favicon generálása (weboldal ikon)...");
    printFaviconInfo();
    WriteIcon(InFolder(converter::FaviconName()), converter::faviconSizes);
  }

  void WriteIcon(const std::string& target, std::span<const int64_t> sizes) {
    const platform::Status status = converter::createICO(context_, working_, target, sizes, settings_.is_verbose());
    if (status.ok()) {
      PrintLine("  Létrehozva: " + target);
      ++created_;
    } else {
      PrintLine("  Hiba: " + status.message());
    }
    PrintLine("");
  }

  void MakePng(int64_t width, int64_t height, int64_t dpi, int64_t name_number) {
    const std::string target = InFolder(converter::ScaledImageName(base_, name_number));
    const platform::Status status =
        converter::createPNG(context_, working_, target, width, height, settings_.is_verbose());
    if (status.ok()) {
      PrintLine("  " + DimensionsText(width, height) + " @ " + std::to_string(dpi) +
                " DPI: " + platform::paths::Base(target));
      ++created_;
    } else {
      PrintLine("  Hiba (" + DimensionsText(width, height) + "): " + status.message());
    }
  }

  void MakeWizardImages() {
    PrintLine("WizardImageFile képek generálása (bal oldali nagy kép)...");
    printWizardImageInfo();
    for (const auto& row : converter::wizardImageSizes) MakePng(row.Width, row.Height, row.DPI, row.DPI);
    PrintLine("");
  }

  void MakeWizardSmallImages() {
    PrintLine("WizardSmallImageFile képek generálása (jobb felső sarok)...");
    printWizardSmallImageInfo();
    for (const auto& row : converter::wizardSmallImageSizes) MakePng(row.Size, row.Size, row.DPI, row.Size);
    PrintLine("");
  }

  // A failed removal is passed over: the outputs are what matters.
  void CleanUp() {
    if (working_ != source_) platform::RemoveFile(working_, nullptr);
    if (!extraction_.empty()) platform::RemoveFile(extraction_, nullptr);
  }

  const RunSettings& settings_;
  const std::string kind_;
  std::string source_;  // the extraction file once an ICO source has been read
  const std::string folder_;
  const std::string base_;
  const converter::InvocationContext context_;
  std::string extraction_;
  std::string working_;
  int created_ = 0;
};

}  // namespace

int RunMain(const std::vector<std::string>& args) {
  RunSettings settings;
  if (!ParseCommandLine(args, &settings)) return 2;
  if (settings.wants_help()) {
    printHelp();
    return 0;
  }
  if (settings.positional.empty()) {
    PrintLine("Hiba: Nincs megadva forrásfájl!");
    PrintLine("");
    PrintLine("Használat: orvik [opciók] <forrásfájl.svg|png|ico>");
    return 1;
  }

  ResolvedSource source;
  if (!ResolveSource(settings.positional.front(), &source)) return 1;

  std::string program;
  if (!checkImageMagick(&program)) {
    PrintLine("Hiba: Az ImageMagick (magick) nem található!");
    PrintLine(std::string("Telepítsd az ImageMagick-et: ") + kDownloadPage);
    return 1;
  }

  std::string folder;
  if (!settings.output.empty()) {
    std::string err;
    if (!platform::MakeDirs(settings.output, &err)) {
      PrintLine("Hiba: Nem sikerült létrehozni a kimeneti mappát: " + err);
      return 1;
    }
    folder = settings.output;
  } else {
    folder = SourceFolder(source.path);
  }

  return ConversionRun(settings, source, folder, program).Run();
}

}  // namespace cli
