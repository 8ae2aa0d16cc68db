#include "platform/child_groups.h"

#include <signal.h>

#include <array>
#include <atomic>

namespace platform {
namespace {

// A fixed table that a signal handler may read: each slot holds a group id
// or 0. Enough for every child the program runs at once.
std::array<std::atomic<int>, 64> g_live_groups{};

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void EndGroupsThenSelf(int signal_number) {
  for (std::atomic<int>& slot : g_live_groups) {
    const int group = slot.load();
    if (group > 0) kill(-group, SIGKILL);
  }
  // As the signal would have: the default action, with the same status.
  signal(signal_number, SIG_DFL);
  raise(signal_number);
}

}  // namespace

void EndChildGroupsOnSignals() {
  for (const int signal_number : kEndingSignals) {
    struct sigaction action = {};
    action.sa_handler = EndGroupsThenSelf;
    sigemptyset(&action.sa_mask);
    for (const int other : kEndingSignals) sigaddset(&action.sa_mask, other);
    sigaction(signal_number, &action, nullptr);
  }
}

void RememberChildGroup(int pid) {
  for (std::atomic<int>& slot : g_live_groups) {
    int empty = 0;
    if (slot.compare_exchange_strong(empty, pid)) return;
  }
}

void ForgetChildGroup(int pid) {
  for (std::atomic<int>& slot : g_live_groups) {
    int expected = pid;
    if (slot.compare_exchange_strong(expected, 0)) return;
  }
}

}  // namespace platform
