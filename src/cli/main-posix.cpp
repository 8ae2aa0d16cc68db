#include <signal.h>

#include <string>
#include <vector>

#include "cli/run.h"

int main(int argc, char** argv) {
  // With standard output a pipe whose reader has gone ("orvik ... | head"),
  // a write fails quietly instead of ending the program half way through a
  // run: the conversion and its clean-up finish, and the status is the usual.
  // Children get SIGPIPE back at its default (platform/process).
  signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return cli::RunMain(args);
}
