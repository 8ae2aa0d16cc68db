#include "platform/huge_pages.h"

namespace platform {

// Windows gives large pages only to a process holding the "Lock pages in
// memory" privilege, and no variable asks for them; nor does one bound the
// heaps of its C runtime.
std::vector<EnvironmentDefault> HugePageMemory(int) { return {}; }

}  // namespace platform
