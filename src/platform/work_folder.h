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
//
// The folder is held open from its making to its removal (POSIX: a
// directory descriptor; Windows: a handle that refuses a reparse point and
// lets no one rename or delete the folder while it is held). Whoever may
// write to the output folder could otherwise replace the folder's name by a
// link to any other folder between two steps: the run's files, and its
// clean-up, would then land there. Moves out of it and its clean-up go
// through what is held, never through the name; StillOurs tells whether the
// name, which the tools are given, still leads to it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/status.h"

namespace platform {

// The prefix of every run's folder.
inline constexpr const char* kWorkFolderPrefix = ".orvik-";

// The folder inside a run's folder that its child processes get for their
// own temporary files (TemporaryFolderVariables).
inline constexpr const char* kChildTemporaryFolder = "tmp";

class WorkFolder {
 public:
  WorkFolder() = default;
  ~WorkFolder();  // lets go of the folder; removes nothing
  WorkFolder(const WorkFolder&) = delete;
  WorkFolder& operator=(const WorkFolder&) = delete;

  // Creates the folder inside `parent` (which exists), with its folder for
  // temporary files, and holds it.
  Status Make(const std::string& parent);

  // The folder's path (parent joined with its name); empty before Make and
  // after Remove.
  const std::string& path() const { return path_; }

  // The folder for child processes' temporary files, inside path().
  std::string TemporaryPath() const;

  // What holds the folder: POSIX its descriptor, Windows its handle; -1
  // when nothing is held. A child process starts in it
  // (ProcessOptions::working_folder).
  std::intptr_t held() const { return held_; }

  // Whether path() still leads to the folder made: not to a link, not to
  // another folder put in its place. Safe to call from several threads.
  bool StillOurs() const;

  // Moves the folder's file `name` to the path `to` in one step, replacing
  // what is there: a file, or a link, which is replaced itself and not
  // written through (POSIX renameat from the held folder; Windows
  // MoveFileExW with MOVEFILE_REPLACE_EXISTING, the held folder's name being
  // pinned). A folder at `to` is not replaced: that fails.
  Status MoveOut(const std::string& name, const std::string& to) const;

  // Removes the folder's file `name` (a link as a link).
  Status RemoveFile(const std::string& name) const;

  // Removes what the held folder holds (links as links, never what they
  // point to; its temporary folder with what is in it), then the folder's
  // name, but only while that still leads to the held folder, and lets go.
  // The first failure is reported; the rest is still tried.
  Status Remove();

 private:
  void Close();

  std::string path_;
  std::string name_;           // the folder's own name inside its parent
  std::intptr_t held_ = -1;    // POSIX: the folder's descriptor; Windows: its handle
  std::intptr_t parent_ = -1;  // POSIX: the parent's descriptor; unused on Windows
  std::uint64_t device_ = 0;   // the held folder's identity: device (volume) and file number
  std::uint64_t number_ = 0;
};

// Makes `path` (in a run's folder, not there yet) name the file `source`,
// so that a tool given `path` reads the source under a name of ours, which
// no tool reads as more than a file name: POSIX a symbolic link to the
// source's absolute path, made in the folder `path` names only when that
// is no link; Windows a hard link, or a copy where the two lie on different
// volumes.
Status LinkIntoWorkFolder(const std::string& source, const std::string& path);

}  // namespace platform
