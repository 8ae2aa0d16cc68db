// The process-wide settings behind the module's functions.
#include "config/config.h"

#include "config/settings.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace config {
namespace {

constexpr char kSettingsFileName[] = "orvik.json";

std::string SettingsPathBesideExecutable() {
  std::string executable;
  if (!platform::ExecutablePath(&executable).ok()) return kSettingsFileName;
  return platform::paths::Join(platform::paths::Dir(executable), kSettingsFileName);
}

Settings& ProcessSettings() {
  static Settings settings(SettingsPathBesideExecutable());
  return settings;
}

}  // namespace

void Init() {
  // A missing or bad settings file means no configured path, silently.
  (void)Load();
}

const std::string& SettingsPath() { return ProcessSettings().path(); }

LoadOutcome Load() { return ProcessSettings().Load(); }

platform::Status Save() { return ProcessSettings().Save(); }

std::string GetMagickPath() { return ProcessSettings().GetMagickPath(); }

void SetMagickPath(const std::string& path) { ProcessSettings().SetMagickPath(path); }

}  // namespace config
