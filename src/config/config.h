// The process's own settings: the front door through which the programs read
// and change the ImageMagick executable the user chose (src/tools finds and
// asks ImageMagick). Which is which in this module:
//
//   config::Settings       config/settings.h        the record the file holds
//   EncodeSettings, ...    config/settings_file.h   its byte form
//   config::SettingsStore  config/settings_store.h  one file's path and
//                                                   settings, under a lock
//   Init, Load, Save, ...  config/config.h          the process's one store,
//                                                   for "orvik.json" beside
//                                                   the executable
//
// Every operation may be called from any thread: the configured path is read
// and replaced whole, so a reader sees either the old or the new path, never a
// mixture.
#pragma once

#include <string>

#include "config/settings_store.h"
#include "platform/status.h"

namespace config {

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
