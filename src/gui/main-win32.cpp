// orvik-gui: the windowed program.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "config/config.h"
#include "gui/conversion.h"
#include "gui/main_window.h"
#include "gui/ui/ui_thread.h"
#include "gui/ui/window.h"
#include "platform/console.h"
#include "platform/utf16-win32.h"

namespace {

// The command line in UTF-8. The program takes no arguments: they are read
// only so that nothing past this point sees UTF-16.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int count = 0;
  if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 1; i < count; ++i) args.push_back(platform::win32::Narrow(argv[i]));
    LocalFree(argv);
  }
  return args;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  (void)Arguments();
  config::Init();
  ui::InitUiThread();
  std::string err;
  if (!gui::createMainWindow(&err)) {
    platform::WriteStderr("hiba a főablak létrehozása során: " + err + "\n");
    return 1;
  }
  gui::startupMagickCheck();
  ui::RunEventLoop();
  // A run still going is not waited for: its thread ends with the process,
  // before anything of the program is torn down under it.
  if (gui::ConversionRunning()) ExitProcess(0);
  return 0;
}
