/*
 * Builds the failure statuses for a child's run, each pairing an error kind with its message and,
 * where there is one, a path or exit status.
 */
#include "platform/process_status.h"

namespace platform {

Status Interrupted() { return Status::Failure(ErrorKind::kInterrupted, "interrupted"); }

Status ProgramNotFound(const std::string& program, const std::string& path_name) {
  return Status::Failure(ErrorKind::kNotFound, "exec: \"" + program + "\": executable file not found in " + path_name)
      .WithPath(program);
}

Status TimedOut(std::chrono::milliseconds timeout) {
  return Status::Failure(ErrorKind::kTimedOut, "timed out after " + std::to_string(timeout.count()) + " ms");
}

// The message keeps all 64 bits while the stored status narrows to int: 3221225477 is stored as
// -1073741819.
Status ExitStatusFailure(int64_t code) {
  return Status::Failure(ErrorKind::kExitStatus, "exit status " + std::to_string(code))
      .WithExitStatus(static_cast<int>(code));
}

Status MemoryLimitReached(const Status& end) {
  Status status = Status::Failure(ErrorKind::kMemoryLimit, end.message());
  if (end.exit_status()) status = status.WithExitStatus(*end.exit_status());
  return status;
}

}  // namespace platform
