#include "platform/huge_pages.h"

namespace platform {

// Windows gives large pages only to a process holding the "Lock pages in
// memory" privilege, and no variable asks for them.
std::vector<EnvironmentDefault> HugePageMemory() { return {}; }

}  // namespace platform
