// File system facilities. Paths are UTF-8 text in the platform's form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct FileStatus {
  bool exists = false;
  bool not_exist = false;  // the file system said the path does not exist
  bool is_dir = false;     // with `exists`: a folder
  bool is_regular = false;  // with `exists`: a plain file (not a folder, pipe, socket or device)
  std::string error;       // set when the query failed for any reason
};

// Tells "does not exist" apart from every other failure (access denied, a
// file used as a folder, ...), which leaves both `exists` and `not_exist` false.
FileStatus StatPath(const std::string& path);

// Creates `path` and any missing parents with permission bits 0755. A folder
// that already exists is fine.
bool MakeDirs(const std::string& path, std::string* err);

bool RemoveFile(const std::string& path, std::string* err);

// Whether both paths name one existing file, compared as the file system does
// (case-insensitive names, links). False when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

// Whether two paths spell one file by the platform's rule for letter case in
// file names: Windows ignores it (as its file systems compare names), POSIX
// keeps it. Both are cleaned first; the file system is not asked, so this
// also holds for files that do not exist yet.
bool SameFileName(const std::string& a, const std::string& b);

// Whether two paths are one file: spelt alike by the platform's letter-case
// rule (SameFileName), which holds whether the file exists or not and also
// when its status cannot be read, or two paths of one existing file, such as
// links (SameFile).
bool NameOneFile(const std::string& a, const std::string& b);

bool GetWorkingDir(std::string* dir, std::string* err);

// Full path of the running executable.
bool ExecutablePath(std::string* path, std::string* err);

bool ReadWholeFile(const std::string& path, std::string* content, std::string* err);

// Reads at most `max_bytes` from `offset` on; fewer at the end of the file,
// none past it.
bool ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content, std::string* err);

// Creates the file (permission bits 0644) or truncates it in place, then
// writes `content`. The folder is not created.
bool WriteWholeFile(const std::string& path, const std::string& content, std::string* err);

// A file this process makes and fills piece by piece. Create() fails when
// anything is at the path already, a link included (which is not followed),
// so that a file made in a private folder is known to be the one written.
// The file is closed when the object goes; a file left half written is the
// owner's to remove.
class NewFile {
 public:
  NewFile() = default;
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Creates the file (permission bits 0644). The folder is not created.
  bool Create(const std::string& path, std::string* err);
  // Appends `bytes` to the file Create() made.
  bool Write(std::string_view bytes, std::string* err);
  // Closes the file; Close() reports what the system says at closing.
  bool Close(std::string* err);

 private:
  std::string path_;
  intptr_t handle_ = -1;  // a file descriptor, or a HANDLE; -1 when none is open
};

// Creates `path` as NewFile::Create() does and writes `content` into it. On
// a failure after the file was made, the file is removed again.
bool WriteNewFile(const std::string& path, std::string_view content, std::string* err);

}  // namespace platform
