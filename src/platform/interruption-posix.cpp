#include "platform/interruption.h"

#include <errno.h>
#include <signal.h>

#include <array>
#include <atomic>

namespace platform {
namespace {

// A fixed table that a signal handler may read: each slot holds a group id
// or 0. Enough for every child the program runs at once; a child beyond it
// would not be ended by an interruption.
std::array<std::atomic<intptr_t>, 64> g_live_groups{};
static_assert(std::atomic<intptr_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free);

// The first interruption, as an Interruption value.
std::atomic<int> g_seen{static_cast<int>(Interruption::kNone)};
std::atomic<bool> g_installed{false};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

Interruption FromSignal(int signal_number) {
  switch (signal_number) {
    case SIGINT: return Interruption::kInterrupt;
    case SIGTERM: return Interruption::kTerminate;
    default: return Interruption::kHangup;
  }
}

int SignalOf(Interruption interruption) {
  switch (interruption) {
    case Interruption::kInterrupt:
    case Interruption::kBreak: return SIGINT;
    case Interruption::kTerminate: return SIGTERM;
    case Interruption::kHangup: return SIGHUP;
    case Interruption::kNone: break;
  }
  return 0;
}

void EndLiveGroups() {
  for (std::atomic<intptr_t>& slot : g_live_groups) {
    const intptr_t group = slot.load();
    if (group > 0) kill(static_cast<pid_t>(-group), SIGKILL);
  }
}

// Only async-signal-safe work: lock-free atomics and kill().
extern "C" void RecordAndEndChildren(int signal_number) {
  const int saved_errno = errno;
  int none = static_cast<int>(Interruption::kNone);
  g_seen.compare_exchange_strong(none, static_cast<int>(FromSignal(signal_number)));
  EndLiveGroups();
  errno = saved_errno;
}

void InstallHandlers() {
  for (const int signal_number : kEndingSignals) {
    struct sigaction old = {};
    sigaction(signal_number, nullptr, &old);
    if (!(old.sa_flags & SA_SIGINFO) && old.sa_handler == SIG_IGN) continue;
    struct sigaction action = {};
    action.sa_handler = RecordAndEndChildren;
    sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    // SA_RESETHAND: a second one of the same signal takes the default action.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace

void EndChildrenOnInterruption() {
  InstallHandlers();
  g_installed = true;
}

Interruption InterruptionSeen() { return static_cast<Interruption>(g_seen.load()); }

int InterruptionExitStatus(Interruption interruption) {
  const int signal_number = SignalOf(interruption);
  return signal_number == 0 ? 0 : 128 + signal_number;
}

void InterruptionCleanupDone() {}

int FinishAfterInterruption(int status) {
  const int signal_number = SignalOf(InterruptionSeen());
  if (signal_number == 0) return status;
  struct sigaction action = {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(signal_number, &action, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signal_number);
  return InterruptionExitStatus(InterruptionSeen());  // not reached: the default action ends the program
}

void ForgetInterruptionForTests() {
  g_seen = static_cast<int>(Interruption::kNone);
  if (g_installed) InstallHandlers();
}

bool RememberChild(intptr_t child) {
  for (std::atomic<intptr_t>& slot : g_live_groups) {
    intptr_t empty = 0;
    if (slot.compare_exchange_strong(empty, child)) break;
  }
  return InterruptionSeen() == Interruption::kNone;
}

void ForgetChild(intptr_t child) {
  for (std::atomic<intptr_t>& slot : g_live_groups) {
    intptr_t expected = child;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

}  // namespace platform
