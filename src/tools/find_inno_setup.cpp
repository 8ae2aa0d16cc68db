/*
 * Looks for an installed Inno Setup first among the uninstall keys and then through ISCC.exe on
 * the search path, or takes a folder the caller names. All access to the machine goes through the
 * functions in InnoSetupPlaces, so the same code runs over the real system or over fixed answers.
 * A registry hit takes its version from the registry, while the other two ways ask folder_version.
 */
#include "tools/find_inno_setup.h"

#include "platform/ascii.h"
#include "platform/files.h"
#include "platform/lookpath.h"
#include "platform/paths.h"

namespace tools {
namespace {

using platform::RegistryRoot;
using platform::RegistryView;

std::string KeyName(RegistryRoot root, RegistryView view, const std::string& key) {
  return std::string(root == RegistryRoot::kLocalMachine ? "HKLM\\" : "HKCU\\") + key +
         (view == RegistryView::k64Bit ? " (64)" : " (32)");
}

std::optional<converter::InstalledInnoSetup> FromRegistry(const InnoSetupPlaces& places) {
  for (const char* key : kInnoSetupUninstallKeys) {
    for (const RegistryRoot root : {RegistryRoot::kLocalMachine, RegistryRoot::kCurrentUser}) {
      for (const RegistryView view : {RegistryView::k64Bit, RegistryView::k32Bit}) {
        const std::optional<std::string> version = places.registry(root, view, key, "DisplayVersion");
        const std::optional<std::string> folder = places.registry(root, view, key, "InstallLocation");
        // Both values must be present; a key with just one is passed over and the search goes on
        // with the next view, root or key.
        if (!version || !folder) continue;
        // Inno Setup's installer writes the folder with a closing backslash.
        std::string location = *folder;
        while (location.size() > 3 && (location.back() == '\\' || location.back() == '/')) location.pop_back();
        // The trimming stops at three characters, so "C:\IS6\" becomes "C:\IS6" while the drive
        // root "C:\" keeps its backslash.
        return converter::InstalledInnoSetup{*version, location, converter::InnoSetupFoundBy::kRegistry,
                                             KeyName(root, view, key)};
      }
    }
  }
  return std::nullopt;
}

}  // namespace

InnoSetupPlaces SystemInnoSetupPlaces() {
  return {.registry = platform::ReadRegistryString,
          .look_path = [](const std::string& name) { return platform::LookPath(name); },
          .folder_version = converter::ReadInnoSetupFolderVersion};
}

std::optional<converter::InstalledInnoSetup> FindInstalledInnoSetup(const InnoSetupPlaces& places) {
  if (std::optional<converter::InstalledInnoSetup> found = FromRegistry(places)) return found;
  const std::optional<std::string> compiler = places.look_path("ISCC.exe");
  if (!compiler) return std::nullopt;
  converter::InstalledInnoSetup found;
  found.folder = platform::paths::Dir(*compiler);
  found.found_by = converter::InnoSetupFoundBy::kSearchPath;
  // A compiler whose folder gives no version counts as nothing found. On success registry_key
  // stays empty, as no key was involved.
  if (!places.folder_version(found.folder, &found.version).ok()) return std::nullopt;
  return found;
}

platform::Status InnoSetupAt(const std::string& path, const InnoSetupPlaces& places,
                             converter::InstalledInnoSetup* found) {
  std::string folder = path;
  // "Tools\Inno\iscc.EXE" is cut to "Tools\Inno"; a path with another last part is taken as the
  // folder itself.
  if (platform::ToLowerAscii(platform::paths::Base(path)) == "iscc.exe") folder = platform::paths::Dir(path);
  // Folder and origin are filled in before the version is read, so they are set even when the
  // returned status is a failure.
  found->folder = folder;
  found->found_by = converter::InnoSetupFoundBy::kFolder;
  return places.folder_version(folder, &found->version);
}

}  // namespace tools
