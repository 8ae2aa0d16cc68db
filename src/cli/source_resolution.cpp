/*
 * Turns the source argument into a path: one with an extension passes through without touching the
 * disk, while a bare one is probed on disk with one candidate extension after another.
 */
#include "cli/source_resolution.h"

#include "converter/names.h"
#include "converter/source_formats.h"
#include "messages/command_line_errors.h"
#include "platform/files.h"

namespace cli {

bool ResolveSource(const std::string& argument, ConsoleOut& out, std::string* source) {
  if (!converter::Extension(argument).empty()) {
    *source = argument;
    return true;
  }
  for (const std::string& candidate : converter::ExtensionsForBareSource()) {
    if (platform::StatPath(argument + candidate).exists) {
      *source = argument + candidate;
      return true;
    }
  }
  // `*source` keeps its old value here.
  out.Error(messages::BareSourceNotFoundLine(argument));
  return false;
}

}  // namespace cli
