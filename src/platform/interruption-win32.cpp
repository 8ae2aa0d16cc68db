#include "platform/child_groups.h"

namespace platform {

// The console's Ctrl-C reaches every process attached to it, children
// included, and each child's job object ends its processes with the program.
void EndChildGroupsOnSignals() {}
void RememberChildGroup(int) {}
void ForgetChildGroup(int) {}

}  // namespace platform
