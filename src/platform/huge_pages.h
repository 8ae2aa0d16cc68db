// How a child that works on large pictures gets its memory.
#pragma once

#include <vector>

#include "platform/child_environment.h"

namespace platform {

// The environment that lets a child's C library take large blocks of memory
// in huge pages where the system offers them; the user's own setting wins,
// as with every default. Empty where there is nothing to set.
std::vector<EnvironmentDefault> HugePageMemory();

}  // namespace platform
