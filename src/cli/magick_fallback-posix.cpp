/*
 * Gives a fixed yes on POSIX systems, without looking for any program.
 */
#include "cli/magick_fallback.h"

namespace cli {

bool ConvertMayStandInForMagick() { return true; }

}  // namespace cli
