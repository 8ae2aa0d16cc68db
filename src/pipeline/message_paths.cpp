#include "pipeline/message_paths.h"

namespace pipeline {
namespace {

// The status keeps its kind and values: only the names in its text and its
// path change.
platform::Status StatusWithKnownPath(const platform::Status& status, const std::string& written,
                                     const std::string& known) {
  if (status.ok()) return status;
  return status.Reworded(WithKnownPath(status.message(), written, known))
      .WithPath(WithKnownPath(status.path(), written, known));
}

}  // namespace

converter::Fault WithKnownPath(converter::Fault fault, const std::string& written, const std::string& known) {
  if (written.empty()) return fault;
  // Every kind names its facts alike (converter/fault.h), so a kind added
  // later has its files renamed too.
  std::visit(
      [&](auto& kind) {
        if constexpr (requires { kind.path; }) kind.path = WithKnownPath(kind.path, written, known);
        if constexpr (requires { kind.cause; }) kind.cause = StatusWithKnownPath(kind.cause, written, known);
        if constexpr (requires { kind.inner; }) {
          if (kind.inner) kind.inner = converter::Fault::Inner(WithKnownPath(*kind.inner, written, known));
        }
        if constexpr (requires { kind.run; }) {
          kind.run.output = WithKnownPath(kind.run.output, written, known);
          kind.run.cause = StatusWithKnownPath(kind.run.cause, written, known);
        }
      },
      fault);
  return fault;
}

}  // namespace pipeline
