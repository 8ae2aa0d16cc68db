// Interruptions of the program (Ctrl-C, Ctrl-Break, a termination request, a
// closed terminal or console) and the children running when one comes.
//
// Once EndChildrenOnInterruption() has installed the handlers, an
// interruption does not end the program: the first one is recorded, every
// child still running is ended at once (with whatever it started), and the
// program goes on, sees InterruptionSeen() and cleans up. RunProcess starts
// no child after an interruption and reports a child ended by one as
// interrupted (platform/process.h).
//
// POSIX: SIGINT, SIGTERM and SIGHUP. Every child leads a process group of
// its own (so that a time bound ends whatever it started), out of reach of
// the terminal's Ctrl-C; the handler kills each live group with SIGKILL. A
// signal this process ignored from the start (SIGHUP under nohup) stays
// ignored. Each handler serves once: the same signal again while the program
// cleans up takes the signal's default action and ends the program at once,
// the way out of a clean-up that hangs.
//
// Windows: the console's Ctrl-C, Ctrl-Break, close, logoff and shutdown
// events. The handler terminates the job of every live child. After Ctrl-C
// and Ctrl-Break the program goes on; after close, logoff and shutdown the
// system ends the process once the handler returns, so the handler waits,
// at most kCleanupWait, for InterruptionCleanupDone().
#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

enum class Interruption {
  kNone,
  kInterrupt,  // SIGINT, Ctrl-C
  kBreak,      // Ctrl-Break (Windows only)
  kTerminate,  // SIGTERM (POSIX only)
  kHangup,     // SIGHUP; a closed console, logoff or shutdown on Windows
};

// How long the Windows console-close handler waits for the clean-up.
inline constexpr std::chrono::milliseconds kCleanupWait{4000};

// Installs the handlers. Call once, at the start of the program.
void EndChildrenOnInterruption();

// kNone until an interruption came; then the first one, for good.
Interruption InterruptionSeen();

// The exit status that tells an interruption: 128 + the signal's number on
// POSIX (130 for SIGINT, 143 for SIGTERM, 129 for SIGHUP); on Windows 130
// for Ctrl-C and Ctrl-Break and 129 for close, logoff and shutdown. 0 for
// kNone.
int InterruptionExitStatus(Interruption interruption);

// Tells the Windows console-close handler that the clean-up is over, so
// that the system may end the process. Nothing on POSIX.
void InterruptionCleanupDone();

// For the end of main(): `status` when no interruption came. After one the
// program ends as interrupted programs do on the platform: POSIX: by the
// same signal, now at its default action, so that a shell running the
// program sees it interrupted (and a script stops); Windows: this returns
// InterruptionExitStatus().
int FinishAfterInterruption(int status);

// Tests only: forgets the recorded interruption and installs the handlers
// again where they had been installed.
void ForgetInterruptionForTests();

// Used by the process layer around each child's life. `child` is the
// child's process group (POSIX: the pid of its leader) or its job's handle
// (Windows). From RememberChild() on, an interruption ends it, until
// ForgetChild(). Returns false when an interruption had already been
// recorded: the handler may have come before the child was remembered, so
// the caller ends it itself. Registered before that check, a child started
// as the interruption comes is ended by one of the two.
bool RememberChild(intptr_t child);
void ForgetChild(intptr_t child);

}  // namespace platform
