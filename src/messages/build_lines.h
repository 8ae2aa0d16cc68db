// The console's words for a build's runs: the Inno Setup found, the user's
// script settings and where each came from, the include file of -iss and
// its compile-time checks, options standing after the source, and the
// command-line errors of these options.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "converter/inno_script.h"
#include "converter/inno_setup_install.h"
#include "platform/status.h"

namespace messages {

// "Inno Setup: 6.4.1 (C:\Program Files (x86)\Inno Setup 6; a rendszerleíró
// adatbázis szerint: HKLM\...\Inno Setup 6_is1 (32))", or "...; a PATH-ban
// talált ISCC.exe mappája)", or "...; a megadott mappa)".
std::string InnoSetupFoundLine(const converter::InstalledInnoSetup& found);

// -inno auto with no Inno Setup found.
std::string NoInnoSetupFoundLine();

// -inno FOLDER that is no Inno Setup folder, or whose version its modules
// do not say.
std::string NotInnoSetupFolderLine(const std::string& path, const platform::Status& error);

// An -inno or -ico-sizes value that is empty or has blanks around it.
std::string BlankOptionValueLine(const std::string& option, const std::string& value);

// The script of -script that cannot be read.
std::string ScriptNotReadLine(const std::string& path, const platform::Status& error);

// Where a wizard setting of the run came from.
enum class SettingOrigin { kDefault, kScript, kCommandLine };

struct WizardSettingReport {
  std::string name;  // "WizardStyle"
  std::optional<converter::ScriptValue> value;
  SettingOrigin origin = SettingOrigin::kDefault;
};

// "A varázsló beállításai:" and one line per setting: "  WizardStyle=modern
// (setup.iss, 12. sor)", "  WizardSizePercent=120 (parancssor)",
// "  WizardImageStretch: nincs megadva (alapértelmezett)", and for a value
// the preprocessor computes "  WizardStyle={#Style} (setup.iss, 3. sor):
// előfeldolgozó-kifejezés, az értékét csak a fordító ismeri; az
// alapértelmezettet használom".
std::vector<std::string> WizardSettingLines(const std::string& script,
                                            const std::vector<WizardSettingReport>& settings);

// "Figyelem: a forrásfájl után álló '-output', '-margin' argumentumok nem
// opciók, ezért a program nem veszi figyelembe őket; az opciókat a
// forrásfájl elé írd."
std::string OptionsAfterSourceWarning(const std::vector<std::string>& arguments);

// "Inno Setup include fájl: build/pictures.iss"
std::string IncludeWrittenLine(const std::string& path);

// "Hiba: Nem sikerült megírni az Inno Setup include fájlt (path): ...!"
std::string IncludeNotWrittenLine(const std::string& path, const platform::Status& error);

// The standard output could not take the report (a full disk, a device
// error): said on standard error.
std::string StdoutFailedLine();

// The include file's comment line: "Orvik 0.3.2 képei: Inno Setup 6.6,
// WizardStyle=modern, WizardSizePercent=120", each unknown setting
// "alapértelmezett", and for a run without a target "Inno Setup: nincs
// megadva (négy méret, 96-192 DPI)".
std::string IncludeComment(const std::string& orvik_version, const std::optional<std::string>& target,
                           const std::string& style, const std::string& size_percent);

// The include file's #error text when an Inno Setup before 6.5.2 compiles
// PNG pictures, naming the option that makes the BMP set (`bmp_option`:
// "-bmp", "-inno 6.4"). ISCC ends it with a full stop of its own.
std::string IncludePngError(const std::string& bmp_option);

// The include file's #error text when an Inno Setup before 6.7 compiles
// pictures that need the background directives.
std::string IncludeBackImagesError();

}  // namespace messages
