// The settings record: what the settings file "orvik.json" holds. Its byte
// form is in config/settings_file.h, the locked state that reads and writes
// one file in config/settings_store.h, and the process's own settings in
// config/config.h.
#pragma once

#include <string>

namespace config {

// The settings as stored in the settings file (key "magick_path").
struct Settings {
  // The ImageMagick executable chosen by the user; empty when none is.
  std::string MagickPath;
};

}  // namespace config
