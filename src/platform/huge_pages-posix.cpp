#include "platform/huge_pages.h"

namespace platform {

// glibc gives a block of more than 32 MiB (a 16-megapixel picture decoded
// by ImageMagick takes 128 MiB) straight from the kernel, and every 4 KiB
// page of it costs a page fault when first touched. In a virtual machine a
// fault costs microseconds: decoding a 4096 px PNG spent about half its time
// in them. With glibc.malloc.hugetlb=1 (glibc 2.35 and later) glibc asks for
// transparent huge pages, 2 MiB a fault, where the kernel allows them
// ("madvise" or "always" in /sys/kernel/mm/transparent_hugepage/enabled).
// Other C libraries, and an older glibc, ignore the variable.
std::vector<EnvironmentDefault> HugePageMemory() { return {{"GLIBC_TUNABLES", "glibc.malloc.hugetlb=1"}}; }

}  // namespace platform
