// orvik-gui: the windowed program. It takes no arguments.
#include <windows.h>

#include <string>

#include "config/config.h"
#include "gui/main_window.h"
#include "messages/window_notices.h"
#include "platform/console.h"
#include "ui/ui_thread.h"
#include "ui/window.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  config::Init();
  ui::InitUiThread();
  gui::MainWindow window;
  if (const platform::Status made = window.Create(); !made.ok()) {
    platform::WriteStderr(messages::MainWindowNotMade(made) + "\n");
    return 1;
  }
  window.startupMagickCheck();
  ui::RunEventLoop();
  // A run still going is not waited for: its thread ends with the process,
  // before anything of the program is torn down under it.
  if (window.ConversionRunning()) ExitProcess(0);
  return 0;
}
