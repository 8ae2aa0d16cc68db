#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/status.h"

namespace platform {
namespace {

std::string ErrnoText(const std::string& operation, const std::string& path, int error) {
  return operation + " " + path + ": " + std::strerror(error);
}

}  // namespace

FileStatus StatPath(const std::string& path) {
  FileStatus status;
  struct stat st;
  if (stat(path.c_str(), &st) == 0) {
    status.exists = true;
    status.is_dir = S_ISDIR(st.st_mode);
    status.is_regular = S_ISREG(st.st_mode);
    return status;
  }
  const int error = errno;
  status.not_exist = error == ENOENT;
  status.error = ErrnoText("stat", path, error);
  return status;
}

bool MakeDirs(const std::string& path, std::string* err) {
  if (const FileStatus status = StatPath(path); status.exists) {
    return status.is_dir || SetErr(err, ErrnoText("mkdir", path, ENOTDIR));
  }
  const std::string parent = paths::DirPosix(path);
  if (parent != path && parent != "." && parent != "/") {
    if (!MakeDirs(parent, err)) return false;
  }
  if (mkdir(path.c_str(), 0755) != 0) {
    const int error = errno;
    // Another process may have made it meanwhile.
    if (StatPath(path).is_dir) return true;
    return SetErr(err, ErrnoText("mkdir", path, error));
  }
  return true;
}

bool RemoveFile(const std::string& path, std::string* err) {
  if (unlink(path.c_str()) != 0) return SetErr(err, ErrnoText("remove", path, errno));
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa, sb;
  if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

bool SameFileName(const std::string& a, const std::string& b) { return paths::Clean(a) == paths::Clean(b); }

bool GetWorkingDir(std::string* dir, std::string* err) {
  char buffer[PATH_MAX];
  if (getcwd(buffer, sizeof buffer) == nullptr) return SetErr(err, std::string("getwd: ") + std::strerror(errno));
  *dir = buffer;
  return true;
}

bool ExecutablePath(std::string* path, std::string* err) {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length < 0) return SetErr(err, ErrnoText("readlink", "/proc/self/exe", errno));
  *path = std::string(buffer, static_cast<size_t>(length));
  return true;
}

bool ReadWholeFile(const std::string& path, std::string* content, std::string* err) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SetErr(err, ErrnoText("open", path, errno));
  std::string data;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return SetErr(err, ErrnoText("read", path, error));
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  close(fd);
  *content = std::move(data);
  return true;
}

bool ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content, std::string* err) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return SetErr(err, ErrnoText("open", path, errno));
  std::string data(max_bytes, '\0');
  size_t done = 0;
  while (done < max_bytes) {
    const ssize_t n = pread(fd, data.data() + done, max_bytes - done, static_cast<off_t>(offset + done));
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return SetErr(err, ErrnoText("read", path, error));
    }
    if (n == 0) break;
    done += static_cast<size_t>(n);
  }
  close(fd);
  data.resize(done);
  *content = std::move(data);
  return true;
}

bool WriteWholeFile(const std::string& path, const std::string& content, std::string* err) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return SetErr(err, ErrnoText("open", path, errno));
  size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      close(fd);
      return SetErr(err, ErrnoText("write", path, error));
    }
    done += static_cast<size_t>(n);
  }
  if (close(fd) != 0) return SetErr(err, ErrnoText("close", path, errno));
  return true;
}

NewFile::~NewFile() { Close(nullptr); }

bool NewFile::Create(const std::string& path, std::string* err) {
  if (handle_ >= 0) return SetErr(err, ErrnoText("open", path, EBUSY));
  // O_EXCL fails on any name already there; with O_CREAT it does not follow
  // a link at the last component either, not even a dangling one.
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return SetErr(err, ErrnoText("open", path, errno));
  handle_ = fd;
  path_ = path;
  return true;
}

bool NewFile::Write(std::string_view bytes, std::string* err) {
  if (handle_ < 0) return SetErr(err, ErrnoText("write", path_, EBADF));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(static_cast<int>(handle_), bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return SetErr(err, ErrnoText("write", path_, errno));
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

bool NewFile::Close(std::string* err) {
  if (handle_ < 0) return true;
  const int fd = static_cast<int>(handle_);
  handle_ = -1;
  if (close(fd) != 0) return SetErr(err, ErrnoText("close", path_, errno));
  return true;
}

}  // namespace platform
