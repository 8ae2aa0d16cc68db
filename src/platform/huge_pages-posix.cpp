#include "platform/huge_pages.h"

#include <string>

namespace platform {

// Has glibc (2.35 and later; other C libraries ignore it) back a child's large
// blocks with transparent huge pages, one page fault per 2 MiB instead of per
// 4 KiB (why it pays: bench/README.md, "Where the bounds come from").
std::vector<EnvironmentDefault> HugePageMemory(int malloc_arenas) {
  std::string tunables = "glibc.malloc.hugetlb=1";
  if (malloc_arenas > 0) tunables += ":glibc.malloc.arena_max=" + std::to_string(malloc_arenas);
  return {{"GLIBC_TUNABLES", tunables}};
}

}  // namespace platform
