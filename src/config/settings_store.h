// The settings state of one settings file: its path and the current
// settings, with every read and replacement of the configured path done
// whole under a lock.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "config/settings.h"
#include "config/settings_file.h"
#include "platform/status.h"

namespace config {

// How reading the settings file went: not read at all (read: the platform's
// failure), or read and not taken whole (decoded).
struct LoadOutcome {
  platform::Status read = platform::Status::Success();
  std::optional<SettingsFault> decoded;

  bool ok() const { return read.ok() && !decoded; }
};

class SettingsStore {
 public:
  explicit SettingsStore(std::string path) : path_(std::move(path)) {}
  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  const std::string& path() const { return path_; }

  LoadOutcome Load();
  platform::Status Save() const;

  std::string GetMagickPath() const;
  void SetMagickPath(std::string path);

 private:
  const std::string path_;
  mutable std::mutex mutex_;
  Settings settings_;  // guarded by mutex_
};

}  // namespace config
