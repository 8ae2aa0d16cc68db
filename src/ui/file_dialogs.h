// The system's open-file and folder dialogs.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace ui {

struct OpenFileOptions {
  HWND owner = nullptr;
  std::string title;
  // Pairs of a display text and a pattern list, "|"-separated:
  // "Képek (*.png)|*.png|Minden fájl (*.*)|*.*". The first pair is selected.
  std::string filter;
  std::string initial_folder;  // empty: the system's choice
};

// The chosen existing file, or nullopt when the user cancels. The read-only
// option is hidden and the process's current folder is left as it was.
std::optional<std::string> OpenFileDialog(const OpenFileOptions& options);

// The modern folder picker (IFileOpenDialog with FOS_PICKFOLDERS); the chosen
// folder, or nullopt when the user cancels.
std::optional<std::string> FolderDialog(HWND owner, const std::string& title, const std::string& initial_folder = "");

}  // namespace ui
