// A failure as a value, in the manner of leveldb's Status: ok, or a kind
// that callers tell apart, with what the failure concerns as neutral values
// (the path, the system's error number, the exit status) and a message.
//
// The platform's failures carry a neutral message, in English, in the form
// Go's os and exec packages give ("open <path>: <system text>", "exit
// status 3"), and never a sentence of the program's: the user's words for
// one are chosen from its kind by messages::PlatformError
// (messages/platform_error.h). The converter and the engine word nothing:
// they hand a platform failure up whole, kind and values, as the cause of
// their own failure value (converter::Fault). No status holds a sentence of
// the program's: what a status cannot say travels up as a value of its own
// (a pipeline::Stop, a converter::Fault) and is worded in src/messages.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

enum class ErrorKind {
  kOk,
  // No file or folder at the path; for a program run, a bare name the
  // search along PATH did not find (a program that fails to start is
  // kIoError).
  kNotFound,
  kPermissionDenied,  // the system refused access
  kExists,            // something is at a path that must be free
  kIoError,           // any other failure the system reports
  // A request the platform cannot carry out as asked: an argument that
  // cmd.exe cannot pass on to a batch file (argument(), value()).
  kInvalidArgument,
  kTimedOut,     // a child ended at its time bound
  kExitStatus,   // a child that ended with a status other than 0, or by a signal
  kMemoryLimit,  // a failed child that its memory bound ended (exit_status() as it ended)
  kInterrupted,  // not done, or ended, because an interruption came
  kOther,        // a failure with no kind of its own, in neutral words
};

class Status {
 public:
  Status() = default;  // ok
  static Status Success() { return Status(); }
  // A failure of kind `kind` (not kOk) with its neutral message; the values
  // are added with the With...() calls.
  static Status Failure(ErrorKind kind, std::string message) { return Status(kind, std::move(message)); }

  bool ok() const { return kind_ == ErrorKind::kOk; }
  ErrorKind kind() const { return kind_; }
  const std::string& message() const { return message_; }

  // The file, folder or program the failure concerns; empty when none.
  const std::string& path() const { return path_; }
  // The system's error number (errno, or a Win32 error code); 0 when none.
  int system_error() const { return system_error_; }
  // The status a child ended with; none when it did not end by itself
  // (a signal, or no child at all).
  const std::optional<int>& exit_status() const { return exit_status_; }
  // The argument concerned, counted from 1; 0 when none.
  int argument() const { return argument_; }
  // The text at fault within it (a character an argument cannot hold).
  const std::string& value() const { return value_; }

  Status WithPath(std::string path) const {
    Status status = *this;
    status.path_ = std::move(path);
    return status;
  }
  Status WithSystemError(int code) const {
    Status status = *this;
    status.system_error_ = code;
    return status;
  }
  Status WithExitStatus(int exit_status) const {
    Status status = *this;
    status.exit_status_ = exit_status;
    return status;
  }
  Status WithArgument(int argument, std::string value) const {
    Status status = *this;
    status.argument_ = argument;
    status.value_ = std::move(value);
    return status;
  }

  // The same failure, kind and values, told in other words.
  Status Reworded(std::string message) const {
    if (ok()) return Success();
    Status status = *this;
    status.message_ = std::move(message);
    return status;
  }

  // The same failure with `prefix` put in front of its message, the way a step
  // reports the error of a step it called.
  Status Wrapped(const std::string& prefix) const { return Reworded(prefix + message_); }

 private:
  Status(ErrorKind kind, std::string message) : kind_(kind), message_(std::move(message)) {}

  ErrorKind kind_ = ErrorKind::kOk;
  std::string message_;
  std::string path_;
  int system_error_ = 0;
  std::optional<int> exit_status_;
  int argument_ = 0;
  std::string value_;
};

}  // namespace platform
