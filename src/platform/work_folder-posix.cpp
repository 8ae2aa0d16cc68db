#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <vector>

#include "platform/paths.h"
#include "platform/system_error-posix.h"
#include "platform/work_folder.h"

namespace platform {

using posix::ErrnoError;

Status MakeWorkFolder(const std::string& parent, std::string* path) {
  std::string pattern = paths::JoinPosix(parent, std::string(kWorkFolderPrefix) + "XXXXXX");
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return ErrnoError("mkdtemp", pattern, errno);
  *path = buffer.data();
  return Status::Success();
}

Status RemoveWorkFolder(const std::string& path) {
  Status status;
  if (DIR* folder = opendir(path.c_str())) {
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    for (const std::string& name : names) {
      const std::string file = paths::JoinPosix(path, name);
      if (unlink(file.c_str()) != 0 && status.ok()) status = ErrnoError("remove", file, errno);
    }
  }
  if (rmdir(path.c_str()) != 0 && status.ok()) status = ErrnoError("remove", path, errno);
  return status;
}

Status LinkIntoWorkFolder(const std::string& source, const std::string& path) {
  std::string target = source;
  if (!paths::IsAbsPosix(source)) {
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) return ErrnoError("getwd", "", errno);
    target = paths::JoinPosix(folder, source);
  }
  if (symlink(target.c_str(), path.c_str()) != 0) return ErrnoError("symlink", path, errno);
  return Status::Success();
}

Status MoveIntoPlace(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) return ErrnoError("rename", to, errno);
  return Status::Success();
}

}  // namespace platform
