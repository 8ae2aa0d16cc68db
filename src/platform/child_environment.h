// The environment a child process starts with: this process's own, plus
// variables the caller sets only where this process has none of its own,
// and those the caller sets whatever this process has.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A variable a child gets unless the parent's environment sets it: the
// user's own setting wins. One that `replaces` is set whatever the parent's
// environment holds: its entries of that name go.
struct EnvironmentDefault {
  std::string name;
  std::string value;
  bool replaces = false;
};

// `current` ("NAME=value" entries, as the process has them) with every
// default whose name none of them has appended as "NAME=value", and every
// replacing one appended in place of the entries of its name. Names are
// compared as the platform compares them: `ignore_case` on Windows.
std::vector<std::string> WithEnvironmentDefaults(const std::vector<std::string>& current,
                                                 const std::vector<EnvironmentDefault>& defaults, bool ignore_case);

// The variables that give a child `folder` for its temporary files,
// replacing the parent's: ImageMagick's MAGICK_TEMPORARY_PATH, POSIX's
// TMPDIR and Windows' TMP and TEMP.
std::vector<EnvironmentDefault> TemporaryFolderVariables(const std::string& folder);

}  // namespace platform
