// Finding the Inno Setup installed on the machine, for -inno auto and
// -inno FOLDER, and for the window's preselected target.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "converter/inno_setup_install.h"
#include "platform/registry.h"

namespace tools {

// How the search reads the machine; the real one is SystemInnoSetupPlaces().
struct InnoSetupPlaces {
  // A string value of the registry; nothing where there is none (POSIX).
  std::function<std::optional<std::string>(platform::RegistryRoot, platform::RegistryView, const std::string& key,
                                           const std::string& value)>
      registry;
  // The ISCC.exe a run of that name starts, through the search path.
  std::function<std::optional<std::string>(const std::string& name)> look_path;
  // The version an Inno Setup folder says (converter::ReadInnoSetupFolderVersion).
  std::function<platform::Status(const std::string& folder, std::string* version)> folder_version;
};

InnoSetupPlaces SystemInnoSetupPlaces();

// The uninstall keys Inno Setup's own installer writes, newest first, below
// the machine's and the user's root, each in the 64- and the 32-bit view.
inline constexpr const char* kInnoSetupUninstallKeys[] = {
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 7_is1",
    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Inno Setup 6_is1",
};

// -inno auto: the first uninstall key (newest Inno Setup first, each below
// the machine's root in its 64-bit view, then its 32-bit view, then the
// user's root likewise) with a DisplayVersion and an InstallLocation, its version as DisplayVersion
// says; else the folder of an ISCC.exe on the search path, whose version
// its modules say. Nothing when neither is there.
std::optional<converter::InstalledInnoSetup> FindInstalledInnoSetup(const InnoSetupPlaces& places);

// -inno FOLDER: `path` an Inno Setup folder, or its ISCC.exe (any letter
// case); the version read from the folder's modules. The failure is
// converter::ReadInnoSetupFolderVersion's.
platform::Status InnoSetupAt(const std::string& path, const InnoSetupPlaces& places,
                             converter::InstalledInnoSetup* found);

}  // namespace tools
