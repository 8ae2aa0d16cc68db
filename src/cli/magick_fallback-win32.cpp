/*
 * Gives a fixed no on Windows, where convert.exe is the system's own file-system conversion tool.
 */
#include "cli/magick_fallback.h"

namespace cli {

bool ConvertMayStandInForMagick() { return false; }

}  // namespace cli
