// What the POSIX process tests share: watching processes through /proc,
// and waiting for the notes their children write.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace testing_support {

// The process state letter from /proc, or "" once the process is gone.
inline std::string ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return "";
  const size_t name_end = line.rfind(')');
  return name_end == std::string::npos || name_end + 2 >= line.size() ? "" : line.substr(name_end + 2, 1);
}

// Whether the process has ended (gone, or a zombie not yet reaped by its new
// parent) within a generous while; killing is not instant.
inline bool EndsSoon(pid_t pid) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < give_up) {
    const std::string state = ProcessState(pid);
    if (state.empty() || state == "Z" || state == "X") return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The first line of `output` as a process number.
inline pid_t FirstLinePid(const std::string& output) {
  std::istringstream lines(output);
  long pid = 0;
  lines >> pid;
  return static_cast<pid_t>(pid);
}

// The content of `path` once it exists, waiting a generous while for a
// child to write it (children write such notes to a temporary name and
// rename it, so that a note is never seen half written); "" if it never
// comes.
inline std::string AwaitNote(const std::string& path) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < give_up) {
    std::ifstream note(path);
    std::stringstream content;
    if (note && content << note.rdbuf()) return content.str();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return "";
}

}  // namespace testing_support
