// The Windows side of platform/interruption.h that its tests and the process
// layer see.
#pragma once

#include <windows.h>

namespace platform {

// The exit status a child's processes get when an interruption ends their
// job: the one Windows gives a process that Ctrl-C ended.
inline constexpr UINT kInterruptedChildExitCode = 0xC000013A;  // STATUS_CONTROL_C_EXIT

// The console control handler that EndChildrenOnInterruption() installs.
// The tests call it directly for the events a test cannot raise.
BOOL WINAPI OnConsoleInterruption(DWORD event);

}  // namespace platform
