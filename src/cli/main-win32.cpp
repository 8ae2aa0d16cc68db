#include <string>
#include <vector>

#include "cli/run.h"
#include "platform/interruption.h"
#include "platform/utf16-win32.h"

// The C runtime hands the arguments over as UTF-16 here; the program works in
// UTF-8 from this point on.
int wmain(int argc, wchar_t** argv) {
  // Ctrl-C, Ctrl-Break and a closed console end the ImageMagick runs, and
  // the program ends as interrupted once the run has cleaned up.
  platform::EndChildrenOnInterruption();
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(platform::win32::Narrow(argv[i]));
  const int status = platform::FinishAfterInterruption(cli::RunMain(args));
  platform::InterruptionCleanupDone();
  return status;
}
