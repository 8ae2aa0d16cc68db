// How a child that works on large pictures gets its memory.
#pragma once

#include <vector>

#include "platform/child_environment.h"

namespace platform {

// The environment that lets a child's C library take large blocks of memory
// in huge pages where the system offers them; the user's own setting wins,
// as with every default. Empty where there is nothing to set.
//
// With `malloc_arenas` above 0 the C library also keeps at most that many
// malloc arenas. glibc gives each thread that allocates an arena of its own,
// up to eight a core, and each reserves 64 MiB of address space: a child
// that draws with a thread a core passes an address-space bound of 1 GiB
// on a 16-core machine before it has used a tenth of it.
std::vector<EnvironmentDefault> HugePageMemory(int malloc_arenas = 0);

}  // namespace platform
