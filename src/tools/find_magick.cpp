/*
 * Picks the ImageMagick to run by asking the settings, the search path and the registry in turn
 * and stopping at the first answer. Only a registry candidate is checked for existence and tested;
 * the other two are returned as they are.
 */
#include "tools/find_magick.h"

#include "config/config.h"
#include "platform/files.h"
#include "platform/lookpath.h"
#include "platform/paths.h"
#include "platform/registry.h"
#include "tools/version_query.h"

namespace tools {
namespace {

// The order is the priority: the second key is read only when the first yields no usable
// candidate.
constexpr const char* kRegistryKeys[] = {
    "SOFTWARE\\ImageMagick\\Current",
    "SOFTWARE\\WOW6432Node\\ImageMagick\\Current",
};

}  // namespace

std::string FindMagickFrom(const MagickSources& sources) {
  std::string configured = sources.configured_path();
  // Only an empty string counts as not configured, so a path of blanks is returned too.
  if (!configured.empty()) return configured;
  if (std::optional<std::string> found = sources.search_path()) return *found;
  return sources.registry();
}

std::string FindMagickInRegistryFrom(const RegistrySources& sources) {
  for (const char* key : kRegistryKeys) {
    const std::optional<std::string> bin_path = sources.read_string(key, "BinPath");
    if (!bin_path || bin_path->empty()) continue;
    // Registry values hold Windows paths, whatever the build.
    const std::string candidate = platform::paths::JoinWindows(*bin_path, "magick.exe");
    // The file is looked up first, so no test is run on a missing one. A failure of either check
    // moves on to the next key.
    if (sources.exists(candidate) && sources.test(candidate)) return candidate;
  }
  return "";
}

std::string findMagickInRegistry() {
  return FindMagickInRegistryFrom({
      .read_string = platform::ReadLocalMachineString,
      .exists = [](const std::string& path) { return platform::StatPath(path).exists; },
      .test = [](const std::string& path) { return TestMagick(path); },
  });
}

MagickSources SettingsMagickSources() {
  return {
      .configured_path = config::GetMagickPath,
      .search_path = [] { return platform::LookPath("magick"); },
      .registry = findMagickInRegistry,
  };
}

std::string FindMagick() { return FindMagickFrom(SettingsMagickSources()); }

}  // namespace tools
