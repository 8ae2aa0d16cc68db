// One bitmap of the catalogue rendered and reported as both programs report
// it: the console program prints the line, the windowed program logs it.
#pragma once

#include <string>

#include "converter/invocation.h"
#include "converter/output_paths.h"

namespace converter {

struct BitmapReport {
  bool made = false;
  // "  164x314 @ 96 DPI: logo-96.png" after success,
  // "  Hiba (164x314): <error>" after a failure.
  std::string line;
};

// Renders `bitmap` from `input` (createPNG) and says how it went.
BitmapReport MakeBitmap(const InvocationContext& context, const std::string& input, const PlannedBitmap& bitmap,
                        bool verbose);

}  // namespace converter
