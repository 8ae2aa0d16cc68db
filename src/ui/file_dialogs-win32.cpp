/*
 * Shows the system's file and folder pickers and returns the choice as UTF-8. OpenFileDialog fills
 * a structure for GetOpenFileNameW, while FolderDialog drives a COM object; in both, a failure
 * gives nullopt just as cancelling does.
 */
#include "ui/file_dialogs.h"

#include <commdlg.h>
#include <objbase.h>
#include <shobjidl.h>

#include <vector>

#include "ui/file_filter.h"
#include "ui/text.h"

namespace ui {

std::optional<std::string> OpenFileDialog(const OpenFileOptions& options) {
  // The converted strings are named locals because ofn holds bare pointers to them until the
  // dialog closes.
  const std::wstring filter = Wide(Win32FilterString(options.filter));
  const std::wstring title = Wide(options.title);
  const std::wstring folder = Wide(options.initial_folder);
  // Zero-filled because the dialog takes the buffer's initial content as the file name to show
  // first.
  std::vector<wchar_t> path(32768, L'\0');
  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = options.owner;
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = path.data();
  ofn.nMaxFile = static_cast<DWORD>(path.size());
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&ofn)) return std::nullopt;
  return Utf8(path.data());
}

std::optional<std::string> FolderDialog(HWND owner, const std::string& title, const std::string& initial_folder) {
  const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  std::optional<std::string> chosen;
  IFileOpenDialog* dialog = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_FileOpenDialog, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&dialog)))) {
    FILEOPENDIALOGOPTIONS flags = 0;
    dialog->GetOptions(&flags);
    // Added to the options already set, so the defaults stay. FOS_FORCEFILESYSTEM limits the
    // choice to items that have the file system path asked for below.
    dialog->SetOptions(flags | FOS_PICKFOLDERS | FOS_FORCEFILESYSTEM | FOS_NOCHANGEDIR | FOS_PATHMUSTEXIST);
    dialog->SetTitle(Wide(title).c_str());
    if (!initial_folder.empty()) {
      IShellItem* folder = nullptr;
      // A folder that cannot be resolved is passed over, and the dialog opens without it.
      if (SUCCEEDED(SHCreateItemFromParsingName(Wide(initial_folder).c_str(), nullptr, IID_PPV_ARGS(&folder)))) {
        dialog->SetFolder(folder);
        folder->Release();
      }
    }
    IShellItem* result = nullptr;
    if (SUCCEEDED(dialog->Show(owner)) && SUCCEEDED(dialog->GetResult(&result))) {
      PWSTR path = nullptr;
      if (SUCCEEDED(result->GetDisplayName(SIGDN_FILESYSPATH, &path))) {
        chosen = Utf8(path);
        // The shell allocated the string, and the caller has to free it.
        CoTaskMemFree(path);
      }
      result->Release();
    }
    dialog->Release();
  }
  // Success includes S_FALSE, for a thread already initialized, which needs its CoUninitialize
  // too; a failed call must not be balanced. The interfaces are released before this.
  if (SUCCEEDED(init)) CoUninitialize();
  return chosen;
}

}  // namespace ui
