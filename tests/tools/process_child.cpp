// A child for the process tests, built for every platform. The first
// argument chooses what it does:
//   eat N          takes N MiB, one MiB at a time, writing to every page of
//                  each; writes "ate N" and ends with status 0, or, when a
//                  MiB is refused, "refused after K" (the MiB it had) and
//                  ends with status 3
//   run PROGRAM ARGS...
//                  runs PROGRAM with ARGS through the process layer, its
//                  output discarded, and ends with its status (100 when it
//                  did not start)
//   interrupt-twice SIGNAL
//                  (POSIX) installs the interruption handlers, raises the
//                  signal (by number), writes "recorded <exit status>\n",
//                  raises it again and writes "survived\n"
//   finish-after SIGNAL
//                  installs the interruption handlers, raises the signal
//                  (by number; 0: none) and ends as the program's main()
//                  does, with 5 for status when nothing came
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/interruption.h"
#include "platform/process.h"

namespace {

constexpr size_t kMiB = 1 << 20;
constexpr size_t kPage = 4096;

int Eat(size_t mib) {
  std::vector<char*> blocks;
  blocks.reserve(mib);
  for (size_t i = 0; i < mib; ++i) {
    char* block = static_cast<char*>(std::malloc(kMiB));
    if (block == nullptr) {
      std::printf("refused after %zu\n", blocks.size());
      return 3;
    }
    for (size_t at = 0; at < kMiB; at += kPage) block[at] = static_cast<char>(i + at / kPage);
    blocks.push_back(block);
  }
  // Read back, so that no write can be left out.
  unsigned sum = 0;
  for (char* block : blocks) sum += static_cast<unsigned char>(block[kPage]);
  volatile unsigned kept = sum;
  (void)kept;
  std::printf("ate %zu\n", mib);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "eat" && argc > 2) return Eat(std::strtoul(argv[2], nullptr, 10));
  if (mode == "run" && argc > 2) {
    platform::ProcessOptions options;
    options.capture_output = false;
    const std::vector<std::string> args(argv + 3, argv + argc);
    const platform::ProcessResult r = platform::RunProcess(argv[2], args, options);
    if (!r.started()) return 100;
    return r.exit_status().value_or(-1);
  }
  if (mode == "interrupt-twice" && argc > 2) {
    const int signal_number = std::atoi(argv[2]);
    platform::EndChildrenOnInterruption();
    std::raise(signal_number);
    std::printf("recorded %d\n", platform::InterruptionExitStatus(platform::InterruptionSeen()));
    std::fflush(stdout);
    std::raise(signal_number);
    std::printf("survived\n");
    return 0;
  }
  if (mode == "finish-after" && argc > 2) {
    const int signal_number = std::atoi(argv[2]);
    platform::EndChildrenOnInterruption();
    if (signal_number != 0) std::raise(signal_number);
    return platform::FinishAfterInterruption(5);
  }
  std::fprintf(stderr, "process_child: unknown mode\n");
  return 100;
}
