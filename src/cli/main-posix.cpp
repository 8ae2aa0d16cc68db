#include <signal.h>

#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/interruption.h"

int main(int argc, char** argv) {
  // With standard output a pipe whose reader has gone ("orvik ... | head"),
  // a write fails quietly instead of ending the program half way through a
  // run: the conversion and its clean-up finish, and the status is the usual.
  // Children get SIGPIPE back at its default (platform/process).
  signal(SIGPIPE, SIG_IGN);
  // Each ImageMagick run leads a process group of its own, out of reach of
  // the terminal's Ctrl-C: an interruption ends them, and the program ends
  // as interrupted once the run has cleaned up.
  platform::EndChildrenOnInterruption();
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return platform::FinishAfterInterruption(cli::RunMain(args));
}
