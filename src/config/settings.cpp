/*
 * Reads and writes one settings file and guards the values in memory with a mutex. File access
 * happens outside the lock, so a slow disk does not hold up the getter or setter.
 */
#include "config/settings.h"

#include "config/settings_file.h"
#include "platform/files.h"

namespace config {

LoadOutcome Settings::Load() {
  std::string bytes;
  // Returning here leaves the stored settings as they were.
  if (platform::Status read = platform::ReadWholeFile(path_, &bytes); !read.ok()) return {.read = std::move(read)};
  std::lock_guard<std::mutex> lock(mutex_);
  // Decoding fills a copy, so the stored settings change in one step.
  Config decoded = config_;
  const SettingsFault fault = DecodeSettings(bytes, &decoded);
  // Stored even after a fault, which keeps what was decoded before it.
  config_ = std::move(decoded);
  return {.decoded = fault};
}

platform::Status Settings::Save() const {
  Config snapshot;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    snapshot = config_;
  }
  return platform::WriteWholeFile(path_, EncodeSettings(snapshot));
}

std::string Settings::GetMagickPath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return config_.MagickPath;
}

void Settings::SetMagickPath(std::string path) {
  std::lock_guard<std::mutex> lock(mutex_);
  config_.MagickPath = std::move(path);
}

}  // namespace config
