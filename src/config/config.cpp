// The process's own settings store behind the front door's functions.
#include "config/config.h"

#include "config/settings_store.h"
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

SettingsStore& ProcessStore() {
  static SettingsStore store(SettingsPathBesideExecutable());
  return store;
}

}  // namespace

void Init() {
  // A missing or bad settings file means no configured path, silently.
  (void)Load();
}

const std::string& SettingsPath() { return ProcessStore().path(); }

LoadOutcome Load() { return ProcessStore().Load(); }

platform::Status Save() { return ProcessStore().Save(); }

std::string GetMagickPath() { return ProcessStore().GetMagickPath(); }

void SetMagickPath(const std::string& path) { ProcessStore().SetMagickPath(path); }

}  // namespace config
