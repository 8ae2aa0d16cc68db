#include "platform/files.h"

namespace platform {

Status WriteNewFile(const std::string& path, std::string_view content) {
  NewFile file;
  if (Status created = file.Create(path); !created.ok()) return created;
  Status status = file.Write(content);
  if (status.ok()) status = file.Close();
  if (status.ok()) return status;
  file.Close();
  RemoveFile(path);
  return status;
}

}  // namespace platform
