/*
 * Swaps the process-wide PATH and makes temporary folders for benchmarks; PathWithout reads the
 * PATH in force at its call, so call it before a ScopedPath replaces that.
 */
#include "bench_env.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

namespace bench {

std::string FakeMagickPath() { return ORVIK_FAKE_MAGICK; }

ScopedPath::ScopedPath(const std::string& value) {
  if (const char* old = std::getenv("PATH")) {
    had_value_ = true;
    // Copied, since setenv may invalidate getenv's pointer.
    old_value_ = old;
  }
  setenv("PATH", value.c_str(), 1);
}

ScopedPath::~ScopedPath() {
  if (had_value_) {
    setenv("PATH", old_value_.c_str(), 1);
  } else {
    unsetenv("PATH");
  }
}

std::string PathWithout(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream entries(path != nullptr ? path : "");
  std::string entry, kept;
  while (std::getline(entries, entry, ':')) {
    // An empty entry means the current folder. With magick only in /b, "/a:/b:/c" becomes "/a:/c".
    const std::string candidate = (entry.empty() ? "." : entry) + "/" + program;
    if (access(candidate.c_str(), X_OK) == 0) continue;
    kept += (kept.empty() ? "" : ":") + entry;
  }
  return kept;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orvik-bench.XXXXXX").string();
  // mkdtemp fills in the X's in place; on failure path_ stays empty.
  if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  // With an error_code, a failed removal doesn't throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bench
