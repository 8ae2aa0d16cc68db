/*
 * Starts a given program in a chosen working folder and hands back its exit status and its two
 * output streams, and builds the exact Hungarian texts that such output is compared with. A run
 * first takes a hold on the process-wide current folder, then starts the child, and lets the
 * folder go when the result has been copied out. The expected texts are plain literals with the
 * version, the source and the folder put in, so a change of wording in the program has to be
 * repeated here. Two further helpers take a finished report apart by its "  Parancs: " lines: one
 * drops them, the other collects them.
 */
#include "orvik_runner.h"

#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "orvik/version.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "test_support.h"

namespace e2e {
namespace {

// The child starts in our working folder, which is the process's own: runs
// started side by side from several threads share it while they ask for the
// same folder, and a run for another folder waits until they have ended, so
// that the folder the process had is restored by the last of them.
class SharedCurrentFolder {
 public:
  // Blocks while another folder is in use. With two runs in A, a third for A enters at once and
  // one for B sleeps until the count is back to 0. Folders are compared as spelled, so two
  // spellings of one folder count as different. A thread that already holds one folder must not
  // ask for another: it would wait for itself.
  explicit SharedCurrentFolder(const std::filesystem::path& folder) {
    std::unique_lock<std::mutex> lock(mutex_);
    ended_.wait(lock, [&] { return users_ == 0 || folder_ == folder; });
    // Only the first user saves and changes the folder; later ones would save the borrowed folder
    // as the previous one.
    if (users_ == 0) {
      previous_ = std::filesystem::current_path();
      std::filesystem::current_path(folder);
      // Set after the change has succeeded: if current_path throws, the count is still 0 and no
      // destructor runs, so the next caller starts afresh.
      folder_ = folder;
    }
    ++users_;
  }
  ~SharedCurrentFolder() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (--users_ > 0) return;
    // The error_code form does not throw; an exception leaving a destructor would end the process.
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    // Wakes every waiter, since several may want the same folder: the first one in sets it, those
    // asking for that folder join it, and the rest go back to sleep.
    ended_.notify_all();
  }
  // A copy would lower the count in its destructor without having raised it.
  SharedCurrentFolder(const SharedCurrentFolder&) = delete;
  SharedCurrentFolder& operator=(const SharedCurrentFolder&) = delete;

 private:
  // Static because the current folder belongs to the whole process; mutex_ guards the fields below
  // it.
  static inline std::mutex mutex_;
  static inline std::condition_variable ended_;
  static inline int users_ = 0;
  static inline std::filesystem::path folder_;
  // Meaningful only while users_ is above 0.
  static inline std::filesystem::path previous_;
};

}  // namespace

std::string OrvikPath() { return ORVIK_EXE; }

OrvikRun RunOrvik(const std::vector<std::string>& args, const std::string& cwd,
                  const std::vector<std::string>& launcher, const std::string& program) {
  // Has to be a named object: a temporary would give the folder back at the end of this statement,
  // before the child starts.
  const SharedCurrentFolder in_folder(testing_support::FromUtf8(cwd));
  platform::ProcessOptions options;
  options.separate_error_output = true;
  options.timeout = std::chrono::minutes(5);
  const std::string orvik = program.empty() ? OrvikPath() : program;
  std::vector<std::string> argv = args;
  std::string start = orvik;
  if (!launcher.empty()) {
    start = launcher.front();
    // Replaces the copy of `args` made above, which is why they are appended again below. With
    // launcher {"wrap", "-x"} and args {"-help"}, the program started is wrap and its arguments
    // are -x, the orvik path, -help.
    argv.assign(launcher.begin() + 1, launcher.end());
    argv.push_back(orvik);
    argv.insert(argv.end(), args.begin(), args.end());
  }
  const platform::ProcessResult result = platform::RunProcess(start, argv, options);
  OrvikRun run;
  // -1 stands for a run that gave no exit status.
  run.status = result.exit_status().value_or(-1);
  run.out = result.output;
  run.err = result.error_output;
  return run;
}

std::string Join(const std::string& a, const std::string& b) { return platform::paths::Join(a, b); }

std::string HelpText() {
  return std::string("Orvik v") + orvik::kVersion +
         " - Kép konvertáló Inno Setup telepítőhöz\n"
         "\n"
         "Leírás:\n"
         "  A megadott képfájlból (PNG, SVG vagy ICO) elkészíti az összes szükséges\n"
         "  képfájlt egy Inno Setup telepítőhöz, beleértve:\n"
         "    - Alkalmazás ikon (.ico) - 256, 128, 64, 48, 32, 16 px\n"
         "    - Favicon (favicon.ico) - 48, 32, 16 px\n"
         "    - WizardImageFile képek (bal oldali nagy kép) - 96, 120, 144, 192 DPI\n"
         "    - WizardSmallImageFile képek (jobb felső sarok) - 55, 68, 80, 110 px\n"
         "\n"
         "Használat: orvik [opciók] <forrásfájl.svg|png|ico>\n"
         "\n"
         "Opciók:\n"
         "  -help, -h        Súgó megjelenítése\n"
         "  -margin N        Margó mérete pixelben (alapértelmezett: 13)\n"
         "  -margin N%       Margó a kép hosszabb oldalának N%-a (0-45%)\n"
         "  -no-trim         Margó módosítás kikapcsolása (eredeti kép használata)\n"
         "  -output DIR      Kimeneti mappa megadása\n"
         "  -no-ico          ICO fájl kihagyása\n"
         "  -no-favicon      Favicon kihagyása\n"
         "  -no-wizard       WizardImageFile képek kihagyása\n"
         "  -no-small        WizardSmallImageFile képek kihagyása\n"
         "  -bmp             Wizard képek BMP formátumban (Inno Setup 6.5.2 előtt)\n"
         "  -inno VERZIÓ     Wizard képek minden nagyításra (6.4, 6.6, auto vagy MAPPA)\n"
         "  -dark FÁJL       Sötét oldalra szánt forráskép (DynamicDark, -inno 6.6+)\n"
         "  -wizard-style STÍLUS A szkript WizardStyle-ja: classic vagy modern (6.0-6.5)\n"
         "  -wizard-size SZÁZALÉK A szkript WizardSizePercent-je: 100-150 (pl. 120,150)\n"
         "  -back FÁJL       Háttérkép forrása (WizardBackImageFile, -inno 6.7+)\n"
         "  -back-dark FÁJL  A sötét lapok háttérképének forrása (-back mellé)\n"
         "  -ico-sizes LISTA Az ikon méretei (pl. 256,48,32,16 vagy windows11)\n"
         "  -iss FÁJL        Inno Setup include fájl a [Setup] sorokkal (#include)\n"
         "  -script FÁJL     A saját .iss szkript WizardStyle, WizardSizePercent sorai\n"
         "  -quiet           Csak a figyelmeztetések és a hibák kiírása\n"
         "  -json            Egyetlen JSON dokumentum a szabványos kimenetre\n"
         "  -strict          Kilépési kód 1, ha egy kért kimenet nem készült el\n"
         "  -verbose, -v     Részletes kimenet (ImageMagick parancsok)\n"
         "\n"
         "Példák:\n"
         "  orvik logo.svg                     (trim + 13px margó)\n"
         "  orvik -margin 20 logo.png          (trim + 20px margó)\n"
         "  orvik -margin 0 logo.svg           (csak trim, 0px margó)\n"
         "  orvik -margin 5% logo.png          (trim + a kép 5%-a margóként)\n"
         "  orvik -no-trim logo.ico            (eredeti margó megtartása)\n"
         "  orvik -no-favicon -no-small logo.svg\n"
         "  orvik -bmp logo.svg                (BMP képek régebbi Inno Setuphoz)\n"
         "  orvik -inno 6.6 logo.svg           (Inno Setup 6.6 méretei, 100%-250%)\n"
         "  orvik -inno 6.6 -dark logo-dark.svg logo.svg\n"
         "\n"
         "Margó ajánlások:\n"
         "  Ajánlott margók a kép típusa szerint:\n"
         "    - Négyzetes logó: 5-10% margó (pl. 256px -> 13-26px)\n"
         "    - Kerek logó: 2-5% margó\n"
         "    - Szöveges logó: 10-15% margó\n"
         "    - Wizard képek: min. 10px margó a széleknél\n"
         "\n"
         "Követelmények:\n"
         "  - ImageMagick 7.x (magick parancs elérhetősége a PATH-ban)\n"
         "  - https://imagemagick.org/script/download.php\n";
}

// The output names are fixed, so the text fits only a source whose base name is logo, run with the
// default margin of 13 px and all outputs on: 2 icons, 4 large and 4 small pictures make the 10 of
// the total.
std::string SampleReport(const std::string& source, const std::string& folder) {
  return std::string("Orvik v") + orvik::kVersion +
         " - Kép konvertáló Inno Setup telepítőhöz\n"
         "==================================================\n"
         "Forrásfájl: " +
         source +
         "\n"
         "Kimeneti mappa: " +
         folder +
         "\n"
         "\n"
         "Margó módosítás: trim + 13 px keret\n"
         "  Ajánlott margók a kép típusa szerint:\n"
         "    - Négyzetes logó: 5-10% margó (pl. 256px -> 13-26px)\n"
         "    - Kerek logó: 2-5% margó\n"
         "    - Szöveges logó: 10-15% margó\n"
         "    - Wizard képek: min. 10px margó a széleknél\n"
         "\n"
         "ICO fájl generálása (Inno Setup alkalmazás ikon)...\n"
         "  Méretek: 256x256, 128x128, 64x64, 48x48, 32x32, 16x16\n"
         "  Használat: SetupIconFile, alkalmazás ikon\n"
         "  Létrehozva: " +
         Join(folder, "logo.ico") +
         "\n"
         "\n"
         "Favicon generálása (weboldal ikon)...\n"
         "  Méretek: 48x48, 32x32, 16x16\n"
         "  Használat: Weboldal favicon\n"
         "  Létrehozva: " +
         Join(folder, "favicon.ico") +
         "\n"
         "\n"
         "WizardImageFile képek generálása (bal oldali nagy kép)...\n"
         "  A telepítő bal oldalán megjelenő nagy kép.\n"
         "  Méret arány: ~1:1.9 (szélesség:magasság)\n"
         "  Tipp: Álló formátumú logó vagy illusztráció ajánlott.\n"
         "  164x314 @ 96 DPI: logo-96.png\n"
         "  205x392 @ 120 DPI: logo-120.png\n"
         "  246x471 @ 144 DPI: logo-144.png\n"
         "  328x628 @ 192 DPI: logo-192.png\n"
         "\n"
         "WizardSmallImageFile képek generálása (jobb felső sarok)...\n"
         "  A telepítő jobb felső sarkában megjelenő kis kép.\n"
         "  Méret: Négyzetes (1:1 arány)\n"
         "  Tipp: Egyszerű, jól felismerhető ikon ajánlott.\n"
         "  55x55 @ 96 DPI: logo-55.png\n"
         "  68x68 @ 120 DPI: logo-68.png\n"
         "  80x80 @ 144 DPI: logo-80.png\n"
         "  110x110 @ 192 DPI: logo-110.png\n"
         "\n"
         "==================================================\n"
         "Összesen 10 fájl létrehozva.\n"
         "\n"
         "Inno Setup használat:\n"
         "  [Setup]\n"
         "  SetupIconFile=logo.ico\n"
         "\n"
         "  WizardImageFile= \\\n"
         "    logo-96.png, \\\n"
         "    logo-120.png, \\\n"
         "    logo-144.png, \\\n"
         "    logo-192.png\n"
         "\n"
         "  WizardSmallImageFile= \\\n"
         "    logo-55.png, \\\n"
         "    logo-68.png, \\\n"
         "    logo-80.png, \\\n"
         "    logo-110.png\n"
         "\n"
         "Megjegyzés: a PNG képekhez Inno Setup 6.5.2 vagy újabb kell; régebbi verzióhoz használd a -bmp opciót.\n"
         "Tipp: a -inno VERZIÓ opcióval (például -inno 6.6) minden Windows-nagyításhoz pontosan akkora kép készül, "
         "amekkorát az Inno Setup ott kirajzol.\n";
}

// Lines are copied with their newlines, so what is kept stays byte for byte. "a\n  Parancs: x\nb"
// gives "a\nb" and a count of 1.
std::string WithoutEchoLines(const std::string& report, size_t* echoes) {
  std::string kept;
  size_t echo_count = 0;
  for (size_t at = 0; at < report.size();) {
    const size_t newline = report.find('\n', at);
    // The last line may lack a newline; npos + 1 would wrap to 0 and the loop would start over
    // without end.
    const size_t end = newline == std::string::npos ? report.size() : newline + 1;
    const std::string line = report.substr(at, end - at);
    // rfind with position 0 matches only at the start of the line, without searching the rest.
    if (line.rfind("  Parancs: ", 0) == 0) {
      ++echo_count;
    } else {
      kept += line;
    }
    at = end;
  }
  if (echoes != nullptr) *echoes = echo_count;
  return kept;
}

// Searches the text as a whole instead of line by line; each command runs from behind the prefix
// to the end of its line, in report order.
std::vector<std::string> EchoedCommands(const std::string& report) {
  std::vector<std::string> commands;
  for (size_t at = report.find("  Parancs: "); at != std::string::npos; at = report.find("  Parancs: ", at + 1)) {
    const size_t start = at + std::string("  Parancs: ").size();
    // Without a closing newline the length becomes huge, and substr cuts it at the end of the
    // report.
    commands.push_back(testing_support::WithoutWorkFolder(report.substr(start, report.find('\n', start) - start)));
  }
  return commands;
}

}  // namespace e2e
