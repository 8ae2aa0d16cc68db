/*
 * Combines the platform's own calls into two path comparisons, spelling first, and a writer that
 * removes its unfinished file.
 */
#include "platform/files.h"

namespace platform {

bool NameOneFile(const std::string& a, const std::string& b) { return SameFileName(a, b) || SameFile(a, b); }

bool NameOneEntry(const std::string& a, const std::string& b) { return SameFileName(a, b) || SameEntry(a, b); }

Status WriteNewFile(const std::string& path, std::string_view content) {
  NewFile file;
  if (Status created = file.Create(path); !created.ok()) return created;
  Status status = file.Write(content);
  if (status.ok()) status = file.Close();
  if (status.ok()) return status;
  // Both results are dropped, so the caller gets the first error.
  file.Close();
  RemoveFile(path);
  return status;
}

}  // namespace platform
