// Environment helpers shared by the micro-benchmarks.
#pragma once

#include <string>

namespace bench {

// The fake magick built beside the benchmarks (absolute path).
std::string FakeMagickPath();

// Replaces PATH for its lifetime and puts the old value back afterwards.
class ScopedPath {
 public:
  explicit ScopedPath(const std::string& value);
  ~ScopedPath();
  ScopedPath(const ScopedPath&) = delete;
  ScopedPath& operator=(const ScopedPath&) = delete;

 private:
  bool had_value_ = false;
  std::string old_value_;
};

// This process's PATH without the entries that hold an executable `program`.
std::string PathWithout(const std::string& program);

// A fresh folder below the system's temporary folder, removed with its
// files when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace bench
