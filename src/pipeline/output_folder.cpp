/*
 * Chooses the output folder, asking for the working folder only when "." must become absolute.
 */
#include "pipeline/output_folder.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace pipeline {

std::string OutputFolder(const std::string& source, const std::string& given, bool absolute_given_dot) {
  const std::string folder = given.empty() ? platform::paths::Dir(source) : given;
  // An empty `given` makes "." absolute whatever the flag says.
  if (folder != "." || (!given.empty() && !absolute_given_dot)) return folder;
  std::string working_dir;
  if (!platform::GetWorkingDir(&working_dir).ok()) return folder;
  return working_dir;
}

}  // namespace pipeline
