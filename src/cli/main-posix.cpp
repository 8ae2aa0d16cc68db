#include <signal.h>

#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/child_groups.h"

int main(int argc, char** argv) {
  // With standard output a pipe whose reader has gone ("orvik ... | head"),
  // a write fails quietly instead of ending the program half way through a
  // run: the conversion and its clean-up finish, and the status is the usual.
  // Children get SIGPIPE back at its default (platform/process).
  signal(SIGPIPE, SIG_IGN);
  // Each ImageMagick run leads a process group of its own, out of reach of
  // the terminal's Ctrl-C: ending the program ends them first.
  platform::EndChildGroupsOnSignals();
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return cli::RunMain(args);
}
