/*
 * Both writers append to one process-wide record, which grows until ClearConsole() empties it.
 */
#include "recording_console.h"

#include <string_view>

#include "platform/console.h"

namespace fuzz {
namespace {

ConsoleRecord& Record() {
  // Built on first use, so writes during static initialization work too.
  static ConsoleRecord record;
  return record;
}

}  // namespace

const ConsoleRecord& Console() { return Record(); }

// References from Console() stay valid and then read empty.
void ClearConsole() { Record() = ConsoleRecord{}; }

}  // namespace fuzz

namespace platform {

WriteResult WriteStdout(std::string_view utf8) {
  fuzz::Record().out.append(utf8);
  fuzz::Record().writes += 'o';
  return WriteResult::kWritten;
}

WriteResult WriteStderr(std::string_view utf8) {
  fuzz::Record().err.append(utf8);
  // Even an empty text adds its letter.
  fuzz::Record().writes += 'e';
  return WriteResult::kWritten;
}

}  // namespace platform
