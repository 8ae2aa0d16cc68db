/*
 * Runs the POSIX program search against the live system: LookPath() hands one shared environment
 * object to LookPathPosix(), which queries it for PATH and candidate files.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/files.h"
#include "platform/lookpath.h"

namespace platform {
namespace {

class PosixSearchEnvironment : public SearchEnvironment {
 public:
  std::optional<std::string> Getenv(const std::string& name) const override {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return std::string(value);
  }

  bool IsExecutableFile(const std::string& path) const override {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return false;
    // Any one execute bit suffices, whoever it serves: 0644 fails, 0010 passes.
    return S_ISREG(st.st_mode) && (st.st_mode & 0111) != 0;
  }

  // Unqualified, the name would find this method and recurse without end.
  bool SameFile(const std::string& a, const std::string& b) const override { return platform::SameFile(a, b); }
};

}  // namespace

const SearchEnvironment& SystemSearchEnvironment() {
  static const PosixSearchEnvironment environment;
  return environment;
}

std::optional<std::string> LookPath(const std::string& name) { return LookPathPosix(name, SystemSearchEnvironment()); }

}  // namespace platform
