// PROVISIONAL: replaced by the process layer's facility when it lands.
#include "platform/interruption.h"

namespace platform {

void EndChildrenOnInterruption() {}
Interruption InterruptionSeen() { return Interruption::kNone; }
int InterruptionExitStatus(Interruption) { return 130; }
void InterruptionCleanupDone() {}

}  // namespace platform
