// The settings state: one settings file path and the current settings, with
// every read and replacement of the configured path done whole under a lock.
#pragma once

#include <mutex>
#include <string>

#include "config/config.h"
#include "platform/status.h"

namespace config {

class Settings {
 public:
  explicit Settings(std::string path) : path_(std::move(path)) {}
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  const std::string& path() const { return path_; }

  LoadOutcome Load();
  platform::Status Save() const;

  std::string GetMagickPath() const;
  void SetMagickPath(std::string path);

 private:
  const std::string path_;
  mutable std::mutex mutex_;
  Config config_;  // guarded by mutex_
};

}  // namespace config
