/*
 * Turns one planned bitmap into an image step and a line of report text. The step's status alone
 * decides whether the bitmap counts as made, and a failure ends up in the line instead of reaching
 * the caller as a status.
 */
#include "converter/bitmap_step.h"

#include "converter/names.h"
#include "converter/operations.h"
#include "platform/paths.h"

namespace converter {

BitmapReport MakeBitmap(const InvocationContext& context, const std::string& input, const PlannedBitmap& bitmap,
                        bool verbose) {
  const std::string size = SizeText(bitmap.width, bitmap.height);
  const platform::Status status = createPNG(context, input, bitmap.path, bitmap.width, bitmap.height, verbose);
  if (!status.ok()) return {false, "  Hiba (" + size + "): " + status.message()};
  // Only the file name is shown, without its folder: out/logo-96.png is reported as logo-96.png.
  return {true, "  " + size + " @ " + std::to_string(bitmap.dpi) + " DPI: " + platform::paths::Base(bitmap.path)};
}

}  // namespace converter
