// File system facilities. Paths are UTF-8 text in the platform's form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace platform {

// Every failure below is a Status of the kind the system's error tells
// (kNotFound, kPermissionDenied, kExists, else kIoError), with the path, the
// system's number and its text ("open <path>: <text>").

struct FileStatus {
  bool exists = false;
  bool is_dir = false;      // with `exists`: a folder
  bool is_regular = false;  // with `exists`: a plain file (not a folder, pipe, socket or device)
  Status error;             // why the query failed; ok with `exists`
};

// Tells "does not exist" (error kNotFound) apart from every other failure
// (access denied, a file used as a folder, ...), which has another kind.
FileStatus StatPath(const std::string& path);

// Creates `path` and any missing parents with permission bits 0755. A folder
// that already exists is fine.
Status MakeDirs(const std::string& path);

// Removes the file `path` (a link as a link). On POSIX the folder that
// holds it is not reached through a link in its place (its last step is
// not followed), as NewFile::Create() makes files: a run's folder replaced
// by a link loses nothing through it.
Status RemoveFile(const std::string& path);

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

// Whether two paths are one file where a rename to each replaces what is
// there: spelt alike (SameFileName), or two paths of one existing file
// whose last step is no link (SameEntry). Two links to one file are two
// names here, each replaced by its own rename.
bool NameOneEntry(const std::string& a, const std::string& b);

// Whether both paths name one existing file, a link at the end of either
// being compared as itself, not followed. False when either does not exist.
bool SameEntry(const std::string& a, const std::string& b);

Status GetWorkingDir(std::string* dir);

// `path` from this process's working folder as an absolute path: POSIX the
// folder joined with it (an absolute path stays as it is); Windows as
// GetFullPathNameW completes it (a rooted "\\x" or drive-relative "C:x" too).
Status AbsolutePath(const std::string& path, std::string* absolute);

// Full path of the running executable.
Status ExecutablePath(std::string* path);

Status ReadWholeFile(const std::string& path, std::string* content);

// Reads at most `max_bytes` from `offset` on; fewer at the end of the file,
// none past it.
Status ReadFileAt(const std::string& path, uint64_t offset, size_t max_bytes, std::string* content);

// Creates the file (permission bits 0644) or truncates it in place, then
// writes `content`. The folder is not created.
Status WriteWholeFile(const std::string& path, const std::string& content);

// A file this process makes and fills piece by piece. Create() fails when
// anything is at the path already, a link included (which is not followed),
// and, on POSIX, when the folder it names is a link (the folder's last step
// is not followed either), so that a file made in a private folder is known
// to be the one written, and a run's folder replaced by a link to another
// folder gets no file made there.
// The file is closed when the object goes; a file left half written is the
// owner's to remove.
class NewFile {
 public:
  NewFile() = default;
  ~NewFile();
  NewFile(const NewFile&) = delete;
  NewFile& operator=(const NewFile&) = delete;

  // Creates the file (permission bits 0644). The folder is not created.
  Status Create(const std::string& path);
  // Appends `bytes` to the file Create() made.
  Status Write(std::string_view bytes);
  // Closes the file; Close() reports what the system says at closing.
  Status Close();

 private:
  std::string path_;
  intptr_t handle_ = -1;  // a file descriptor, or a HANDLE; -1 when none is open
};

// Creates `path` as NewFile::Create() does and writes `content` into it. On
// a failure after the file was made, the file is removed again.
Status WriteNewFile(const std::string& path, std::string_view content);

}  // namespace platform
