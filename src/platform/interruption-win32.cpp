#include "platform/interruption.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

#include "platform/interruption-win32.h"

namespace platform {
namespace {

// The first interruption, as an Interruption value.
std::atomic<int> g_seen{static_cast<int>(Interruption::kNone)};

// The jobs of the children running now. The console handler runs on a
// thread of its own, so a lock guards them: a job is forgotten before its
// handle closes, and the handler never uses a closed one.
std::mutex g_jobs_mutex;
std::vector<HANDLE> g_live_jobs;

// Set by InterruptionCleanupDone(); made at the start, never closed.
HANDLE CleanupDoneEvent() {
  static const HANDLE event = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  return event;
}

Interruption FromConsoleEvent(DWORD event) {
  switch (event) {
    case CTRL_C_EVENT: return Interruption::kInterrupt;
    case CTRL_BREAK_EVENT: return Interruption::kBreak;
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT: return Interruption::kHangup;
    default: return Interruption::kNone;
  }
}

void EndLiveJobs() {
  const std::lock_guard<std::mutex> lock(g_jobs_mutex);
  for (const HANDLE job : g_live_jobs) TerminateJobObject(job, kInterruptedChildExitCode);
}

BOOL WINAPI OnConsoleInterruption(DWORD event) { return HandleConsoleEvent(event, kCleanupWait); }

}  // namespace

BOOL HandleConsoleEvent(DWORD event, std::chrono::milliseconds cleanup_wait) {
  const Interruption interruption = FromConsoleEvent(event);
  if (interruption == Interruption::kNone) return FALSE;
  int none = static_cast<int>(Interruption::kNone);
  g_seen.compare_exchange_strong(none, static_cast<int>(interruption));
  EndLiveJobs();
  // The system ends the process when this returns: the clean-up first.
  if (interruption == Interruption::kHangup) {
    WaitForSingleObject(CleanupDoneEvent(), static_cast<DWORD>(cleanup_wait.count()));
  }
  return TRUE;
}

void EndChildrenOnInterruption() {
  CleanupDoneEvent();
  SetConsoleCtrlHandler(OnConsoleInterruption, TRUE);
}

Interruption InterruptionSeen() { return static_cast<Interruption>(g_seen.load()); }

int InterruptionExitStatus(Interruption interruption) {
  switch (interruption) {
    case Interruption::kInterrupt:
    case Interruption::kBreak: return 130;
    case Interruption::kTerminate: return 143;
    case Interruption::kHangup: return 129;
    case Interruption::kNone: break;
  }
  return 0;
}

void InterruptionCleanupDone() { SetEvent(CleanupDoneEvent()); }

int FinishAfterInterruption(int status) {
  const Interruption seen = InterruptionSeen();
  return seen == Interruption::kNone ? status : InterruptionExitStatus(seen);
}

void ForgetInterruptionForTests() {
  g_seen = static_cast<int>(Interruption::kNone);
  ResetEvent(CleanupDoneEvent());
}

bool RememberChild(intptr_t child) {
  {
    const std::lock_guard<std::mutex> lock(g_jobs_mutex);
    g_live_jobs.push_back(reinterpret_cast<HANDLE>(child));
  }
  return InterruptionSeen() == Interruption::kNone;
}

void ForgetChild(intptr_t child) {
  const std::lock_guard<std::mutex> lock(g_jobs_mutex);
  const auto found = std::find(g_live_jobs.begin(), g_live_jobs.end(), reinterpret_cast<HANDLE>(child));
  if (found != g_live_jobs.end()) g_live_jobs.erase(found);
}

}  // namespace platform
