/*
 * Writes text to standard output or standard error through one shared loop that runs until the
 * system has taken all the bytes or a write fails.
 */
#include <errno.h>
#include <unistd.h>

#include "platform/console.h"

namespace platform {
namespace {

WriteResult WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno == EPIPE ? WriteResult::kReaderGone : WriteResult::kFailed;
    }
    // Nothing was taken, so trying again could loop forever.
    if (written == 0) return WriteResult::kFailed;
    text.remove_prefix(static_cast<size_t>(written));
  }
  return WriteResult::kWritten;
}

}  // namespace

WriteResult WriteStdout(std::string_view utf8) { return WriteAll(STDOUT_FILENO, utf8); }
WriteResult WriteStderr(std::string_view utf8) { return WriteAll(STDERR_FILENO, utf8); }

}  // namespace platform
