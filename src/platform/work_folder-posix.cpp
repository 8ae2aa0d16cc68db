#include <dirent.h>
#include <errno.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "platform/paths.h"
#include "platform/status.h"
#include "platform/work_folder.h"

namespace platform {
namespace {

std::string ErrnoText(const std::string& operation, const std::string& path, int error) {
  return operation + " " + path + ": " + std::strerror(error);
}

}  // namespace

bool MakeWorkFolder(const std::string& parent, std::string* path, std::string* err) {
  std::string pattern = paths::JoinPosix(parent, std::string(kWorkFolderPrefix) + "XXXXXX");
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) return SetErr(err, ErrnoText("mkdtemp", pattern, errno));
  *path = buffer.data();
  return true;
}

bool RemoveWorkFolder(const std::string& path, std::string* err) {
  bool ok = true;
  if (DIR* folder = opendir(path.c_str())) {
    std::vector<std::string> names;
    while (const dirent* entry = readdir(folder)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(folder);
    for (const std::string& name : names) {
      const std::string file = paths::JoinPosix(path, name);
      if (unlink(file.c_str()) != 0 && ok) ok = SetErr(err, ErrnoText("remove", file, errno));
    }
  }
  if (rmdir(path.c_str()) != 0 && ok) ok = SetErr(err, ErrnoText("remove", path, errno));
  return ok;
}

bool LinkIntoWorkFolder(const std::string& source, const std::string& path, std::string* err) {
  std::string target = source;
  if (!paths::IsAbsPosix(source)) {
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) return SetErr(err, std::string("getwd: ") + std::strerror(errno));
    target = paths::JoinPosix(folder, source);
  }
  if (symlink(target.c_str(), path.c_str()) != 0) return SetErr(err, ErrnoText("symlink", path, errno));
  return true;
}

bool MoveIntoPlace(const std::string& from, const std::string& to, std::string* err) {
  if (rename(from.c_str(), to.c_str()) != 0) return SetErr(err, ErrnoText("rename", to, errno));
  return true;
}

}  // namespace platform
