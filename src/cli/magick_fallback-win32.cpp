#include "platform/tool_fallback.h"

namespace platform {

bool ConvertMayStandInForMagick() { return false; }

}  // namespace platform
