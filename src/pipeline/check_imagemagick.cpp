/*
 * Finds the ImageMagick program and tests it, failing early on an empty path.
 */
#include "config/config.h"
#include "pipeline/convert.h"

namespace pipeline {

bool CheckImageMagick() {
  const std::string program = config::FindMagick();
  if (program.empty()) return false;
  return config::TestMagick(program);
}

}  // namespace pipeline
