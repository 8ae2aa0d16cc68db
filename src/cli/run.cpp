#include "cli/run.h"

#include <functional>
#include <vector>

#include "cli/check_magick.h"
#include "cli/command_line.h"
#include "cli/help.h"
#include "cli/inno_snippet.h"
#include "cli/print.h"
#include "cli/source_resolution.h"
#include "converter/bitmap_step.h"
#include "converter/invocation.h"
#include "converter/names.h"
#include "converter/operations.h"
#include "converter/output_clash.h"
#include "converter/output_paths.h"
#include "converter/source_guard.h"
#include "converter/step_runner.h"
#include "orvik/version.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace cli {
namespace {

const std::string kSeparatorLine(50, '=');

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
        is_ico_(source.lower_extension == ".ico"),
        source_(source.path),
        folder_(std::move(output_folder)),
        base_(converter::BaseName(source.path)),
        context_(converter::ConsoleContext(program)),
        files_(converter::PlanRunFiles(
            folder_, base_, {.extract_icon = is_ico_, .make_transparent = false, .trim = !settings.no_trim},
            {.app_icon = !settings.no_ico,
             .favicon = !settings.no_favicon,
             .wizard_images = !settings.no_wizard,
             .wizard_small_images = !settings.no_small})) {}

  int Run() {
    working_ = settings_.no_trim ? (is_ico_ ? files_.extraction : source_) : files_.processed;

    if (const auto collision = converter::FindSourceCollision(source_, files_.All())) {
      PrintLine("Hiba: A(z) '" + source_ + "' forrásfájlt felülírná a(z) '" + *collision +
                "' kimeneti fájl! Adj meg másik kimeneti mappát a -output opcióval.");
      return 1;
    }
    if (const auto clash = converter::FindOutputClash(files_.All())) {
      PrintLine("Hiba: A(z) '" + clash->first + "' és a(z) '" + clash->second +
                "' kimeneti fájl ugyanaz a fájl, az egyik felülírná a másikat! Hagyd ki a favicont a -no-favicon "
                "opcióval, vagy nevezd át a forrásfájlt.");
      return 1;
    }

    PrintBanner();
    if (is_ico_ && !ExtractIcon()) return 1;
    if (!settings_.no_trim && !Trim()) return 1;
    MakeOutputs();
    CleanUp();

    PrintLine(kSeparatorLine);
    PrintLine("Összesen " + std::to_string(created_) + " fájl létrehozva.");
    PrintLine("");
    platform::WriteStdout(InnoSetupSnippet(base_));
    return 0;
  }

 private:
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
        converter::extractLargestFromICO(context_, source_, files_.extraction, settings_.is_verbose());
    if (!status.ok()) {
      PrintLine("Hiba az ICO feldolgozása során: " + status.message());
      return false;
    }
    PrintLine("  Kinyerve: " + files_.extraction);
    PrintLine("");
    source_ = files_.extraction;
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

  // The outputs render side by side (one after another under -verbose,
  // whose echo must show when each command starts); the report comes out in
  // catalogue order all the same.
  void MakeOutputs() {
    const converter::PlannedOutputs& outputs = files_.outputs;
    std::vector<converter::IndependentStep> steps;
    if (outputs.app_icon) {
      steps.push_back(IconStep(*outputs.app_icon, [] {
        PrintLine("ICO fájl generálása (Inno Setup alkalmazás ikon)...");
        printIcoInfo();
      }));
    }
    if (outputs.favicon) {
      steps.push_back(IconStep(*outputs.favicon, [] {
        PrintLine("Favicon generálása (weboldal ikon)...");
        printFaviconInfo();
      }));
    }
    AddBitmapSteps(outputs.wizard_images, [] {
      PrintLine("WizardImageFile képek generálása (bal oldali nagy kép)...");
      printWizardImageInfo();
    }, &steps);
    AddBitmapSteps(outputs.wizard_small_images, [] {
      PrintLine("WizardSmallImageFile képek generálása (jobb felső sarok)...");
      printWizardSmallImageInfo();
    }, &steps);
    converter::RunSteps(steps, settings_.is_verbose() ? 1 : converter::ParallelStepLimit());
  }

  converter::IndependentStep IconStep(const converter::PlannedIcon& icon, std::function<void()> heading) {
    return {.announce = std::move(heading), .run = [this, icon]() -> converter::StepRelease {
              const platform::Status status =
                  converter::createICO(context_, working_, icon.path, icon.sizes, settings_.is_verbose());
              return [this, icon, status] { ReportIcon(icon, status); };
            }};
  }

  void ReportIcon(const converter::PlannedIcon& icon, const platform::Status& status) {
    if (status.ok()) {
      PrintLine("  Létrehozva: " + icon.path);
      ++created_;
    } else {
      PrintLine("  Hiba: " + status.message());
    }
    PrintLine("");
  }

  // One step per bitmap: the section's heading in front of the first, an
  // empty line after the last.
  void AddBitmapSteps(const std::vector<converter::PlannedBitmap>& bitmaps, const std::function<void()>& heading,
                      std::vector<converter::IndependentStep>* steps) {
    for (size_t i = 0; i < bitmaps.size(); ++i) {
      const bool last = i + 1 == bitmaps.size();
      steps->push_back({.announce = i == 0 ? heading : nullptr,
                        .run = [this, bitmap = bitmaps[i], last]() -> converter::StepRelease {
                          const converter::BitmapReport report =
                              converter::MakeBitmap(context_, working_, bitmap, settings_.is_verbose());
                          return [this, report, last] { ReportBitmap(report, last); };
                        }});
    }
  }

  void ReportBitmap(const converter::BitmapReport& report, bool last_of_section) {
    PrintLine(report.line);
    if (report.made) ++created_;
    if (last_of_section) PrintLine("");
  }

  // A failed removal is passed over: the outputs are what matters.
  void CleanUp() {
    if (working_ != source_) platform::RemoveFile(working_, nullptr);
    if (!files_.extraction.empty()) platform::RemoveFile(files_.extraction, nullptr);
  }

  const RunSettings& settings_;
  const bool is_ico_;
  std::string source_;  // the extraction file once an ICO source has been read
  const std::string folder_;
  const std::string base_;
  const converter::InvocationContext context_;
  const converter::RunFiles files_;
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
    PrintLine(std::string("Telepítsd az ImageMagick-et: ") + converter::kImageMagickDownloadPage);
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
