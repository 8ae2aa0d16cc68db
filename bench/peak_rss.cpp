// Runs a program and reports the peak resident memory of that process alone,
// not counting the children it starts and waits for.
//
// wait4() and /usr/bin/time report the larger of the process's own peak and
// the peak of any child it waited for, so for orvik they report ImageMagick's
// memory. The process's own high-water mark is VmHWM in /proc/<pid>/status,
// which disappears once the process has released its memory. The program is
// therefore run as a ptrace tracee with PTRACE_O_TRACEEXIT: it stops at its
// exit, before its memory is released, VmHWM is read, and it goes on. Its
// children are not traced and run untouched.
//
//   orvik_peak_rss REPORT_FILE PROGRAM [ARGUMENT...]
//
// The program's standard streams are left alone. REPORT_FILE receives one
// line: "self_kb=N with_children_kb=M exit_status=S". The exit status of
// orvik_peak_rss is the program's.
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// VmHWM of a live process in kB, or -1 when it cannot be read.
long ReadPeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

pid_t WaitFor(pid_t pid, int* status, rusage* usage) {
  pid_t result;
  while ((result = wait4(pid, status, 0, usage)) < 0 && errno == EINTR) {
  }
  return result;
}

bool IsExitStop(int status) { return WIFSTOPPED(status) && (status >> 8) == (SIGTRAP | (PTRACE_EVENT_EXIT << 8)); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s REPORT_FILE PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  const char* report_path = argv[1];

  const pid_t pid = fork();
  if (pid < 0) {
    std::perror("fork");
    return 1;
  }
  if (pid == 0) {
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  int status = 0;
  rusage usage{};
  // A successful exec stops the tracee with SIGTRAP.
  if (WaitFor(pid, &status, &usage) < 0 || !WIFSTOPPED(status)) {
    std::fprintf(stderr, "%s: %s could not be started under ptrace\n", argv[0], argv[2]);
    return 1;
  }
  if (ptrace(PTRACE_SETOPTIONS, pid, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL) != 0) {
    std::perror("ptrace(PTRACE_SETOPTIONS)");
    kill(pid, SIGKILL);
    return 1;
  }
  ptrace(PTRACE_CONT, pid, nullptr, nullptr);

  long self_kb = -1;
  for (;;) {
    if (WaitFor(pid, &status, &usage) < 0) {
      std::perror("wait4");
      return 1;
    }
    if (WIFEXITED(status) || WIFSIGNALED(status)) break;
    if (IsExitStop(status)) {
      self_kb = ReadPeakResidentKb(pid);
      ptrace(PTRACE_CONT, pid, nullptr, nullptr);
    } else {
      // Any other stop is a signal meant for the program (SIGCHLD from its
      // children, for one): deliver it.
      ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(static_cast<long>(WSTOPSIG(status))));
    }
  }

  const int exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  FILE* report = std::fopen(report_path, "w");
  if (report == nullptr) {
    std::perror(report_path);
    return 1;
  }
  // ru_maxrss of a reaped child is the largest of its own peak and its
  // waited-for descendants' peaks, in kB: what /usr/bin/time -v shows.
  std::fprintf(report, "self_kb=%ld with_children_kb=%ld exit_status=%d\n", self_kb, usage.ru_maxrss, exit_status);
  std::fclose(report);
  return exit_status;
}
