/*
 * The POSIX answer, which lets the console check fall back to "convert".
 */
#include "config/convert_stand_in.h"

namespace config {

bool ConvertMayStandInForMagick() { return true; }

}  // namespace config
