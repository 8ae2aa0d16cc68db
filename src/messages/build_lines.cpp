/*
 * Composes the Hungarian console lines and include file texts for a build's runs and returns them
 * as strings; nothing is printed or written here. The caller has already decided what happened and
 * passes in the facts, and a platform::Status only selects or completes the wording. Errors go
 * through ErrorLine, whose optional second argument tells the user what to do instead, while
 * reports and the warning are put together directly.
 */
#include "messages/build_lines.h"

#include "messages/console_voice.h"
#include "messages/platform_error.h"

namespace messages {
namespace {

std::string Quoted(const std::string& text) { return "'" + text + "'"; }

}  // namespace

std::string InnoSetupFoundLine(const converter::InstalledInnoSetup& found) {
  // Each way of finding sets its own wording; registry_key is read only for a find in the
  // registry.
  std::string where;
  switch (found.found_by) {
    case converter::InnoSetupFoundBy::kRegistry:
      where = "a rendszerleíró adatbázis szerint: " + found.registry_key;
      break;
    case converter::InnoSetupFoundBy::kSearchPath: where = "a PATH-ban talált ISCC.exe mappája"; break;
    case converter::InnoSetupFoundBy::kFolder: where = "a megadott mappa"; break;
  }
  return "Inno Setup: " + found.version + " (" + found.folder + "; " + where + ")";
}

std::string NoInnoSetupFoundLine() {
  return ErrorLine("nem találtam telepített Inno Setupot (sem a rendszerleíró adatbázisban, sem ISCC.exe-t a PATH-ban)",
                   "add meg a verziót (-inno 6.6) vagy az Inno Setup mappáját (-inno MAPPA)");
}

std::string NotInnoSetupFolderLine(const std::string& path, const platform::Status& error) {
  // kNotFound means that the value is neither a version nor a folder with ISCC.exe. Every other
  // error is reported as a folder whose version cannot be told, and the error's own text is not
  // shown.
  if (error.kind() == platform::ErrorKind::kNotFound) {
    return ErrorLine("a(z) " + Quoted(path) + " nem Inno Setup verzió, és nem is ISCC.exe-t tartalmazó mappa",
                     "adj meg verziót (például -inno 6.6), Inno Setup mappát vagy -inno auto-t");
  }
  return ErrorLine("a(z) " + Quoted(path) + " mappában lévő Inno Setup fájljaiból nem derül ki a verzió",
                   "add meg a verziót (például -inno 6.6)");
}

std::string BlankOptionValueLine(const std::string& option, const std::string& value) {
  // Only emptiness is tested here. Any other value gets the wording about blanks, so the caller
  // must have found some at its start or end; the quotes make them visible.
  if (value.empty()) return ErrorLine("a " + option + " értéke üres");
  return ErrorLine("a " + option + " értéke (" + Quoted(value) + ") szóközzel kezdődik vagy végződik");
}

std::string ScriptNotReadLine(const std::string& path, const platform::Status& error) {
  return ErrorLine("nem sikerült beolvasni a(z) " + Quoted(path) + " Inno Setup szkriptet: " + PlatformError(error));
}

std::vector<std::string> WizardSettingLines(const std::string& script,
                                            const std::vector<WizardSettingReport>& settings) {
  // The heading comes first even when there are no settings to list.
  std::vector<std::string> lines = {"A varázsló beállításai:"};
  for (const WizardSettingReport& setting : settings) {
    if (!setting.value) {
      lines.push_back("  " + setting.name + ": nincs megadva (alapértelmezett)");
      continue;
    }
    std::string line = "  " + setting.name + "=" + setting.value->value + " (";
    // Any origin but the command line is shown as the script with its line number, so a setting
    // with kDefault should come without a value and take the branch above.
    line += setting.origin == SettingOrigin::kCommandLine
                ? std::string("parancssor")
                : script + ", " + std::to_string(setting.value->line) + ". sor";
    line += ")";
    // The note is added only to values from the script; one given on the command line is listed
    // without it, whatever its preprocessor flag says.
    if (setting.value->preprocessor && setting.origin == SettingOrigin::kScript) {
      line += ": előfeldolgozó-kifejezés, az értékét csak a fordító ismeri; az alapértelmezettet használom";
    }
    lines.push_back(line);
  }
  return lines;
}

std::string OptionsAfterSourceWarning(const std::vector<std::string>& arguments) {
  std::string named;
  // The separator is empty before the first name only: "-output" and "-margin" become "'-output',
  // '-margin'". The list should hold at least one argument, since an empty one would still give a
  // sentence, with no name in it.
  for (const std::string& argument : arguments) named += (named.empty() ? "" : ", ") + Quoted(argument);
  return "Figyelem: a forrásfájl után álló " + named +
         (arguments.size() > 1 ? " argumentumok nem opciók" : " argumentum nem opció") +
         ", ezért a program nem veszi figyelembe; az opciókat a forrásfájl elé írd.";
}

std::string IncludeWrittenLine(const std::string& path) { return "Inno Setup include fájl: " + path; }

std::string IncludeNotWrittenLine(const std::string& path, const platform::Status& error) {
  // An existing file that is not Orvik's own is left alone, so the advice is another file name;
  // other failures carry the platform's error text instead.
  if (error.kind() == platform::ErrorKind::kExists) {
    return ErrorLine("a(z) " + Quoted(path) + " fájl már létezik, és nem az Orvik include fájlja, ezért nem írom felül",
                     "adj meg másik fájlt a -iss opcióval");
  }
  return ErrorLine("nem sikerült megírni a(z) " + Quoted(path) + " Inno Setup include fájlt: " + PlatformError(error));
}

std::string StdoutFailedLine() { return ErrorLine("nem sikerült a jelentést a szabványos kimenetre írni"); }

std::string IncludeComment(const std::string& orvik_version, const std::optional<std::string>& target,
                           const std::string& style, const std::string& size_percent) {
  // Without a target the style and size are ignored. With target "6.6", an empty style and size
  // "120" the line ends in "Inno Setup 6.6, WizardStyle=alapértelmezett, WizardSizePercent=120".
  if (!target) return "Orvik " + orvik_version + " képei: Inno Setup: nincs megadva (négy méret, 96-192 DPI)";
  return "Orvik " + orvik_version + " képei: Inno Setup " + *target +
         ", WizardStyle=" + (style.empty() ? "alapértelmezett" : style) +
         ", WizardSizePercent=" + (size_percent.empty() ? "alapértelmezett" : size_percent);
}

std::string IncludePngError(const std::string& bmp_option) {
  // The option is put in as given, value included, so "-inno 6.4" reads "Orvik -inno 6.4
  // opciójával".
  return "A PNG varázslóképekhez Inno Setup 6.5.2 vagy újabb kell; régebbi Inno Setuphoz készíts BMP képeket az "
         "Orvik " +
         bmp_option + " opciójával";
}

std::string IncludeBackImagesError() {
  return "A varázsló háttérképeihez (WizardBackImageFile) Inno Setup 6.7 vagy újabb kell";
}

}  // namespace messages
