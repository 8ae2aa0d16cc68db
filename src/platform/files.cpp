#include "platform/files.h"

namespace platform {

bool NameOneFile(const std::string& a, const std::string& b) { return SameFileName(a, b) || SameFile(a, b); }

bool WriteNewFile(const std::string& path, std::string_view content, std::string* err) {
  NewFile file;
  if (!file.Create(path, err)) return false;
  if (file.Write(content, err) && file.Close(err)) return true;
  file.Close(nullptr);
  RemoveFile(path, nullptr);
  return false;
}

}  // namespace platform
