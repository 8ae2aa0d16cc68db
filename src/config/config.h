// The settings of the windowed program: the ImageMagick executable the user
// chose; src/tools finds and asks ImageMagick.
//
// The settings live in "orvik.json" beside the executable. Every operation
// may be called from any thread: the configured path is read and replaced
// whole, so a reader sees either the old or the new path, never a mixture.
#pragma once

#include <cstddef>
#include <string>

#include "platform/status.h"

namespace config {

// The settings record as stored in the settings file (key "magick_path").
struct Config {
  // The ImageMagick executable chosen by the user; empty when none is.
  std::string MagickPath;
};

// Why the bytes of a settings file were not taken whole.
struct SettingsFault {
  enum class Kind {
    kNone,
    kNotJson,      // byte: where the syntax breaks (from 1)
    kNotAnObject,  // the file is JSON, but no object
    kPathNotText,  // a magick_path whose value is no string
  };
  Kind kind = Kind::kNone;
  size_t byte = 0;

  bool ok() const { return kind == Kind::kNone; }
};

// How reading the settings file went: not read at all (read: the platform's
// failure), or read and not taken whole (decoded).
struct LoadOutcome {
  platform::Status read = platform::Status::Ok();
  SettingsFault decoded{};

  bool ok() const { return read.ok() && decoded.ok(); }
};

// Start-up step: fixes the settings path and loads the file, ignoring a
// missing or bad one. Call once, at process start.
void Init();

// The settings file's path, fixed at the first use: the running executable's
// folder joined with "orvik.json", or the bare name "orvik.json" when the
// executable's path is unknown.
const std::string& SettingsPath();

// Reads the settings file into the current settings. A read failure leaves
// them unchanged; a decoding failure keeps what was decoded before it.
LoadOutcome Load();

// Writes the current settings to the settings file, creating or truncating
// it in place. The error is the platform's (messages::PlatformError words it).
platform::Status Save();

std::string GetMagickPath();

// Replaces the configured path in memory, unchanged; the file is not written.
void SetMagickPath(const std::string& path);

}  // namespace config
