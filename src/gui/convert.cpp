/*
 * Runs the engine once on the request made from the fields, with a reporter that logs its events
 * and keeps the stopping error.
 */
#include "gui/convert.h"

#include "gui/log_reporter.h"
#include "pipeline/engine.h"

namespace gui {

platform::Status Convert(const ConversionFields& fields, const OnLog& on_log, std::vector<std::string>* made) {
  // True when PNG wizard images of at least one kind are wanted.
  LogReporter reporter(on_log, !fields.bmp && (!fields.no_wizard || !fields.no_small));
  const pipeline::Outcome outcome = pipeline::RunRequest(RequestFromFields(fields), reporter);
  if (made != nullptr) *made = outcome.made;
  return reporter.StopError();
}

}  // namespace gui
