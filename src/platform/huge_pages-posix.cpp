#include "platform/huge_pages.h"

namespace platform {

// Has glibc (2.35 and later; other C libraries ignore it) back a child's large
// blocks with transparent huge pages, one page fault per 2 MiB instead of per
// 4 KiB (why it pays: bench/README.md, "Where the bounds come from").
std::vector<EnvironmentDefault> HugePageMemory() { return {{"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"}}; }

}  // namespace platform
