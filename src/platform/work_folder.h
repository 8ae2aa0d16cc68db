// A run's own folder for its intermediate files, and the step that puts a
// finished file in its place.
//
// Each run makes a fresh folder under an unpredictable hidden name inside
// the output folder (".orvik-" and six random characters), created
// exclusively and, on POSIX, readable by its owner alone: no file of the
// user's is ever touched by an intermediate step, no link can be planted
// under an intermediate's name, and two runs in one folder cannot meet.
// Being inside the output folder, it lies on the same file system, so a
// finished output moves to its name in one rename.
#pragma once

#include <string>

#include "platform/status.h"

namespace platform {

// The prefix of every run's folder.
inline constexpr const char* kWorkFolderPrefix = ".orvik-";

// Creates the folder inside `parent` (which exists) and sets *path to it.
Status MakeWorkFolder(const std::string& parent, std::string* path);

// Removes the files inside `path` (links as links, never what they point
// to) and then the folder itself. The first failure is reported; the rest
// is still tried.
Status RemoveWorkFolder(const std::string& path);

// Makes `path` (in a run's folder, not there yet) name the file `source`,
// so that a tool given `path` reads the source under a name of ours, which
// no tool reads as more than a file name: POSIX a symbolic link to the
// source's absolute path; Windows a hard link, or a copy where the two lie
// on different volumes.
Status LinkIntoWorkFolder(const std::string& source, const std::string& path);

// Moves the file `from` to the name `to` in one step, replacing what is
// there: a file, or a link, which is replaced itself and not written
// through (POSIX rename; Windows MoveFileExW with MOVEFILE_REPLACE_EXISTING).
// A folder at `to` is not replaced: that fails.
Status MoveIntoPlace(const std::string& from, const std::string& to);

}  // namespace platform
