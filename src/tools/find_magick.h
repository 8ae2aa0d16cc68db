// How the windowed program finds the ImageMagick it runs (FindMagick), and
// its steps over replaceable sources, so that their order and the registry
// rules can be followed without a real registry.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace tools {

// The ImageMagick executable to run: the configured path, else "magick" found
// along the search path, else a tested installation recorded in the
// registry. Empty when none was found.
std::string FindMagick();

struct MagickSources {
  std::function<std::string()> configured_path;
  std::function<std::optional<std::string>()> search_path;  // "magick" along PATH
  std::function<std::string()> registry;
};

// FindMagick's sources: the settings' configured path, "magick" along the
// search path, findMagickInRegistry.
MagickSources SettingsMagickSources();

// The configured path when it is not empty, else the search's match, else
// the registry's candidate (possibly empty). Stops at the first answer.
std::string FindMagickFrom(const MagickSources& sources);

struct RegistrySources {
  // A string value below HKEY_LOCAL_MACHINE, nothing when unreadable or empty.
  std::function<std::optional<std::string>(const std::string& subkey, const std::string& value_name)> read_string;
  std::function<bool(const std::string& path)> exists;
  std::function<bool(const std::string& path)> test;
};

// Looks at the keys where ImageMagick records its installation below
// HKEY_LOCAL_MACHINE, SOFTWARE\ImageMagick\Current (the machine's own view)
// and then SOFTWARE\WOW6432Node\ImageMagick\Current (a 32-bit one): the
// BinPath of each, joined with "magick.exe", is the candidate. Returns the
// first candidate that exists and passes `test`, or empty.
std::string FindMagickInRegistryFrom(const RegistrySources& sources);

// The same over the real registry, file system and TestMagick.
std::string findMagickInRegistry();

}  // namespace tools
