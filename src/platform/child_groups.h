// The process groups of the children still running, so that the program,
// ended by a signal, does not leave them behind.
//
// On POSIX every child leads a process group of its own (so that a time
// bound ends whatever it started), which also keeps the terminal's Ctrl-C
// from reaching it. EndChildGroupsOnSignals() makes SIGINT, SIGTERM and
// SIGHUP end the children's groups first and then the program, as the
// signal would have. On Windows the console's Ctrl-C reaches the children
// anyway and each child's job object ends with the program: nothing to do.
#pragma once

namespace platform {

// Installs the handlers. Call once, at the start of the program.
void EndChildGroupsOnSignals();

// Used by the process layer around each child's life: the group `pid` is
// ended by the handlers until it is forgotten again.
void RememberChildGroup(int pid);
void ForgetChildGroup(int pid);

}  // namespace platform
