/*
 * Turns an errno number into a Status whose kind, message and number all derive from that one
 * value.
 */
#include "platform/system_error-posix.h"

#include <errno.h>

#include <cstring>

namespace platform::posix {

ErrorKind ErrnoKind(int error) {
  switch (error) {
    case ENOENT: return ErrorKind::kNotFound;
    case EACCES:
    case EPERM: return ErrorKind::kPermissionDenied;
    case EEXIST: return ErrorKind::kExists;
    default: return ErrorKind::kIoError;
  }
}

// The number arrives by value, so building strings here cannot disturb it as it could errno
// itself.
Status ErrnoError(const std::string& operation, const std::string& path, int error) {
  const std::string subject = path.empty() ? operation : operation + " " + path;
  return Status::Failure(ErrnoKind(error), subject + ": " + std::strerror(error)).WithPath(path).WithSystemError(error);
}

}  // namespace platform::posix
