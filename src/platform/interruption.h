// PROVISIONAL: replaced by the process layer's facility when it lands.
#pragma once

namespace platform {

enum class Interruption { kNone, kInterrupt, kBreak, kTerminate, kHangup };

void EndChildrenOnInterruption();
Interruption InterruptionSeen();
int InterruptionExitStatus(Interruption interruption);
void InterruptionCleanupDone();

}  // namespace platform
