#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "platform/paths.h"
#include "platform/system_error-posix.h"
#include "platform/work_folder.h"

namespace platform {
namespace {

using posix::ErrnoError;

// How deep the clean-up goes into folders inside the run's folder: the
// children make their temporary files one level down.
constexpr int kRemovalDepth = 4;

// The names a folder (held by `fd`) holds, "." and ".." left out.
std::vector<std::string> NamesIn(int fd) {
  std::vector<std::string> names;
  const int listed = dup(fd);
  if (listed < 0) return names;
  DIR* folder = fdopendir(listed);
  if (folder == nullptr) {
    close(listed);
    return names;
  }
  rewinddir(folder);
  while (const dirent* entry = readdir(folder)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  closedir(folder);
  return names;
}

// Removes everything inside the folder held by `fd`, each name relative to
// it: a link is removed as a link, a folder (opened without following a
// link) is emptied and removed. `shown` names the folder in a failure.
Status EmptyFolder(int fd, const std::string& shown, int depth) {
  Status status;
  for (const std::string& name : NamesIn(fd)) {
    const std::string file = paths::JoinPosix(shown, name);
    if (unlinkat(fd, name.c_str(), 0) == 0) continue;
    if ((errno != EISDIR && errno != EPERM) || depth == 0) {
      if (status.ok()) status = ErrnoError("remove", file, errno);
      continue;
    }
    const int inner = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (inner < 0) {
      if (status.ok()) status = ErrnoError("remove", file, errno);
      continue;
    }
    Status emptied = EmptyFolder(inner, file, depth - 1);
    close(inner);
    if (!emptied.ok() && status.ok()) status = std::move(emptied);
    if (unlinkat(fd, name.c_str(), AT_REMOVEDIR) != 0 && status.ok()) status = ErrnoError("remove", file, errno);
  }
  return status;
}

bool SameIdentity(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

}  // namespace

WorkFolder::~WorkFolder() { Close(); }

void WorkFolder::Close() {
  if (held_ >= 0) close(static_cast<int>(held_));
  if (parent_ >= 0) close(static_cast<int>(parent_));
  held_ = parent_ = -1;
}

Status WorkFolder::Make(const std::string& parent) {
  std::string pattern = paths::JoinPosix(parent, std::string(kWorkFolderPrefix) + "XXXXXX");
  const int parent_fd = open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (parent_fd < 0) return ErrnoError("mkdtemp", pattern, errno);
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (mkdtemp(buffer.data()) == nullptr) {
    const int error = errno;
    close(parent_fd);
    return ErrnoError("mkdtemp", pattern, error);
  }
  const std::string path = buffer.data();
  const std::string name = paths::BasePosix(path);
  // Opened by its name in the parent already held, without following a
  // link; a folder put there in the instant since is not one this user
  // made empty, and is let go.
  const int fd = openat(parent_fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  struct stat held {};
  if (fd < 0 || fstat(fd, &held) != 0 || held.st_uid != geteuid() || !NamesIn(fd).empty()) {
    const int error = fd < 0 ? errno : EEXIST;
    if (fd >= 0) close(fd);
    close(parent_fd);
    return ErrnoError("mkdtemp", pattern, error);
  }
  path_ = path;
  name_ = name;
  held_ = fd;
  parent_ = parent_fd;
  device_ = held.st_dev;
  number_ = held.st_ino;
  if (mkdirat(fd, kChildTemporaryFolder, 0700) != 0) {
    const int error = errno;
    Remove();
    return ErrnoError("mkdir", paths::JoinPosix(path, kChildTemporaryFolder), error);
  }
  return Status::Success();
}

std::string WorkFolder::TemporaryPath() const { return paths::JoinPosix(path_, kChildTemporaryFolder); }

bool WorkFolder::StillOurs() const {
  if (held_ < 0) return false;
  struct stat named {};
  if (lstat(path_.c_str(), &named) != 0 || !S_ISDIR(named.st_mode)) return false;
  return static_cast<std::uint64_t>(named.st_dev) == device_ && static_cast<std::uint64_t>(named.st_ino) == number_;
}

Status WorkFolder::MoveOut(const std::string& name, const std::string& to) const {
  if (renameat(static_cast<int>(held_), name.c_str(), AT_FDCWD, to.c_str()) != 0) {
    return ErrnoError("rename", to, errno);
  }
  return Status::Success();
}

Status WorkFolder::RemoveFile(const std::string& name) const {
  if (unlinkat(static_cast<int>(held_), name.c_str(), 0) != 0) {
    return ErrnoError("remove", paths::JoinPosix(path_, name), errno);
  }
  return Status::Success();
}

Status WorkFolder::Remove() {
  if (held_ < 0) return Status::Success();
  const int fd = static_cast<int>(held_);
  Status status = EmptyFolder(fd, path_, kRemovalDepth);
  struct stat held {};
  struct stat named {};
  const bool ours = fstat(fd, &held) == 0 &&
                    fstatat(static_cast<int>(parent_), name_.c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISDIR(named.st_mode) && SameIdentity(held, named);
  if (ours && unlinkat(static_cast<int>(parent_), name_.c_str(), AT_REMOVEDIR) != 0 && status.ok()) {
    status = ErrnoError("remove", path_, errno);
  }
  Close();
  path_.clear();
  name_.clear();
  return status;
}

Status LinkIntoWorkFolder(const std::string& source, const std::string& path) {
  std::string target = source;
  if (!paths::IsAbsPosix(source)) {
    char folder[PATH_MAX];
    if (getcwd(folder, sizeof folder) == nullptr) return ErrnoError("getwd", "", errno);
    target = paths::JoinPosix(folder, source);
  }
  // Made in the folder the path names, opened without following a link in
  // its place: a run's folder replaced by a link gets no file.
  const int folder = open(paths::DirPosix(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (folder < 0) return ErrnoError("symlink", path, errno);
  const int made = symlinkat(target.c_str(), folder, paths::BasePosix(path).c_str());
  const int error = errno;
  close(folder);
  if (made != 0) return ErrnoError("symlink", path, error);
  return Status::Success();
}

}  // namespace platform
