/*
 * Implements the file and folder operations on POSIX system calls; a failure that returns a Status
 * carries errno, the operation's name and the path. Reads and writes loop, because one call may
 * move fewer bytes than asked, and they start again on EINTR. Where a descriptor must be closed
 * before the error is reported, errno is copied first, since close may overwrite it. NewFile keeps
 * its descriptor from Create through Write to Close, and a negative handle_ means that none is
 * open.
 */
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system_error-posix.h"

namespace platform {

using posix::ErrnoError;

// stat follows links: a link to a folder counts as a folder, and a dangling link as a path that
// does not exist.
FileStatus StatPath(const std::string& path) {
  FileStatus status;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    status.exists = true;
    status.is_dir = S_ISDIR(st.st_mode);
    status.is_regular = S_ISREG(st.st_mode);
    return status;
  }
  status.error = ErrnoError("stat", path, errno);
  return status;
}

// Makes the missing parents first, by recursion. For "a/b/c" with only "a" there, the call for
// "a/b" finds "a", makes "a/b", and then "a/b/c" is made here.
Status MakeDirs(const std::string& path) {
  if (const FileStatus status = StatPath(path); status.exists) {
    return status.is_dir ? Status::Success() : ErrnoError("mkdir", path, ENOTDIR);
  }
  const std::string parent = paths::DirPosix(path);
  // A path that is its own parent would recurse without end; "." and "/" need no making.
  if (parent != path && parent != "." && parent != "/") {
    if (Status made = MakeDirs(parent); !made.ok()) return made;
  }
  if (mkdir(path.c_str(), 0755) != 0) {
    // Copied at once, because the stat call inside StatPath may change errno.
    const int error = errno;
    // Another process may have made it meanwhile.
    if (StatPath(path).is_dir) return Status::Success();
    return ErrnoError("mkdir", path, error);
  }
  return Status::Success();
}

namespace {

// The folder that holds `path`, opened without following a link in its
// place; -1 with errno set when it cannot be.
int OpenFolderOf(const std::string& path) {
  return open(paths::DirPosix(path).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}  // namespace

Status RemoveFile(const std::string& path) {
  const int folder = OpenFolderOf(path);
  if (folder < 0) return ErrnoError("remove", path, errno);
  // The name is looked up in the folder already opened, so replacing the folder's path between the
  // two calls changes nothing. A link is removed itself, not its target, and with flags 0 a folder
  // is refused.
  const int removed = unlinkat(folder, paths::BasePosix(path).c_str(), 0);
  const int error = errno;
  close(folder);
  if (removed != 0) return ErrnoError("remove", path, error);
  return Status::Success();
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  // Inode numbers repeat between file systems, so the device has to match as well.
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Looks at the entries themselves: a link and its target differ here, while SameFile calls them
// the same.
bool SameEntry(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (lstat(a.c_str(), &sa) != 0 || lstat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SameFileName(const std::string& a, const std::string& b) { return paths::Clean(a) == paths::Clean(b); }

Status GetWorkingDir(std::string* dir) {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return ErrnoError("getwd", "", errno);
  *dir = buffer;
  return Status::Success();
}

Status AbsolutePath(const std::string& path, std::string* absolute) {
  if (paths::IsAbsPosix(path)) {
    *absolute = path;
    return Status::Success();
  }
  std::string here;
  if (Status got = GetWorkingDir(&here); !got.ok()) return got;
  *absolute = paths::JoinPosix(here, path);
  return Status::Success();
}

Status ExecutablePath(std::string* path) {
  char buffer[PATH_MAX];
  // readlink writes no terminating NUL, so the string is built from the returned length.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length < 0) return ErrnoError("readlink", "/proc/self/exe", errno);
  *path = std::string(buffer, static_cast<size_t>(length));
  return Status::Success();
}

Status ReadWholeFile(const std::string& path, std::string* content) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoError("open", path, errno);
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return ErrnoError("read", path, error);
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  *content = std::move(data);
  return Status::Success();
}

// Gives fewer than max_bytes at the end of the file: with 100 bytes, offset 90 and max_bytes 64,
// the first pread returns 10, the next 0, and the content is cut to 10. An offset past the end
// gives empty content and success.
Status ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ErrnoError("open", path, errno);
  std::string data(max_bytes, '\0');
  size_t done = 0;
  while (done < max_bytes) {
    const ssize_t n = pread(fd, data.data() + done, max_bytes - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return ErrnoError("read", path, error);
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  data.resize(done);
  *content = std::move(data);
  return Status::Success();
}

Status WriteWholeFile(const std::string& path, const std::string& content) {
  // O_TRUNC empties an existing file right here, so its old content is gone even if a later write
  // fails.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return ErrnoError("open", path, errno);
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return ErrnoError("write", path, error);
    }
    done += static_cast<size_t>(n);
  }
  // close can report a write error that the system held back, so its result counts too.
  if (close(fd) != 0) return ErrnoError("close", path, errno);
  return Status::Success();
}

// Drops the Status of Close; a caller that needs to know of a failed close must call Close itself.
NewFile::~NewFile() { Close(); }

Status NewFile::Create(const std::string& path) {
  if (handle_ >= 0) return ErrnoError("open", path, EBUSY);
  // O_EXCL fails on any name already there; with O_CREAT it does not follow
  // a link at the last component either, not even a dangling one. The
  // folder is opened without following a link in its place.
  const int folder = OpenFolderOf(path);
  if (folder < 0) return ErrnoError("open", path, errno);
  const int fd = openat(folder, paths::BasePosix(path).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  const int error = errno;
  close(folder);
  if (fd < 0) return ErrnoError("open", path, error);
  handle_ = fd;
  path_ = path;
  return Status::Success();
}

Status NewFile::Write(std::string_view bytes) {
  if (handle_ < 0) return ErrnoError("write", path_, EBADF);
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // The file stays open and keeps the bytes written so far; Close still has to follow.
      return ErrnoError("write", path_, errno);
    }
    done += static_cast<size_t>(n);
  }
  return Status::Success();
}

Status NewFile::Close() {
  if (handle_ < 0) return Status::Success();
  const int fd = static_cast<int>(handle_);
  // Cleared before the close, so that a second Close, such as the destructor's, cannot close a
  // descriptor number that has since been given to another file.
  handle_ = -1;
  if (close(fd) != 0) return ErrnoError("close", path_, errno);
  return Status::Success();
}

}  // namespace platform
