// The Windows side of platform/interruption.h that its tests and the process
// layer see.
#pragma once

#include <windows.h>

#include <chrono>

namespace platform {

// The exit status a child's processes get when an interruption ends their
// job: the one Windows gives a process that Ctrl-C ended.
inline constexpr UINT kInterruptedChildExitCode = 0xC000013A;  // STATUS_CONTROL_C_EXIT

// What the console control handler that EndChildrenOnInterruption()
// installs does with `event`, waiting at most `cleanup_wait` for the clean-up
// after close, logoff and shutdown (the handler waits kCleanupWait). The
// tests call it directly for the events a test cannot raise.
BOOL HandleConsoleEvent(DWORD event, std::chrono::milliseconds cleanup_wait);

}  // namespace platform
