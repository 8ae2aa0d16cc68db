// A failure as a value: empty on success, a Hungarian message otherwise.
#pragma once

#include <string>
#include <utility>

namespace platform {

class Status {
 public:
  static Status Ok() { return Status(); }
  static Status Error(std::string message) { return Status(std::move(message), true); }

  bool ok() const { return !failed_; }
  const std::string& message() const { return message_; }

  // The same failure with `prefix` put in front of its message, the way a step
  // reports the error of a step it called.
  Status Wrapped(const std::string& prefix) const {
    return failed_ ? Error(prefix + message_) : Ok();
  }

 private:
  Status() = default;
  Status(std::string message, bool failed) : message_(std::move(message)), failed_(failed) {}

  std::string message_;
  bool failed_ = false;
};

// The other form of a failure as a value: a bool result with the message in
// *err (which may be null when the caller needs no text). Returns false, so
// that `return SetErr(err, text);` reports the failure.
inline bool SetErr(std::string* err, std::string text) {
  if (err != nullptr) *err = std::move(text);
  return false;
}

}  // namespace platform
