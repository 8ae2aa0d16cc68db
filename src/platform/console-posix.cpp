#include <errno.h>
#include <unistd.h>

#include "platform/console.h"

namespace platform {
namespace {

void WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return;  // a closed pipe or full disk: nothing sensible left to do
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
}

}  // namespace

void WriteStdout(std::string_view utf8) { WriteAll(STDOUT_FILENO, utf8); }
void WriteStderr(std::string_view utf8) { WriteAll(STDERR_FILENO, utf8); }

}  // namespace platform
