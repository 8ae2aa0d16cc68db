/*
 * Moves settings between memory and one settings file, holding the mutex while settings_ is
 * touched and doing the file access outside it.
 */
#include "config/settings_store.h"

#include "platform/files.h"

namespace config {

LoadOutcome SettingsStore::Load() {
  std::string bytes;
  if (platform::Status read = platform::ReadWholeFile(path_, &bytes); !read.ok()) return {.read = std::move(read)};
  std::lock_guard<std::mutex> lock(mutex_);
  // Decoding fills a copy, so the stored settings change in one step.
  Settings decoded = settings_;
  // Runs under the same lock as the copy, so no SetMagickPath can fall between copy and
  // replacement and be lost.
  const std::optional<SettingsFault> fault = DecodeSettings(bytes, &decoded);
  settings_ = std::move(decoded);
  return {.decoded = fault};
}

platform::Status SettingsStore::Save() const {
  Settings snapshot;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    snapshot = settings_;
  }
  // Works from the snapshot, so a setter called during the write does not wait for the disk.
  return platform::WriteWholeFile(path_, EncodeSettings(snapshot));
}

std::string SettingsStore::GetMagickPath() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return settings_.MagickPath;
}

void SettingsStore::SetMagickPath(std::string path) {
  std::lock_guard<std::mutex> lock(mutex_);
  settings_.MagickPath = std::move(path);
}

}  // namespace config
