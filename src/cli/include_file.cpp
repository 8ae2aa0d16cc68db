/*
 * Builds the Inno Setup include text for the outputs a reporter recorded and puts it at the path
 * asked for. Both folders are made absolute first, because the text names one by its path from the
 * other; then an IncludeRequest is filled and InnoIncludeText lays it out. Only after that is the
 * target examined, its folder created, and the text written in a work folder and moved into place.
 * A failing step ends the run with its Status.
 */
#include "cli/include_file.h"

#include "cli/inno_include.h"
#include "cli/inno_snippet.h"
#include "converter/inno_target.h"
#include "messages/build_lines.h"
#include "orvik/version.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/work_folder.h"

namespace cli {
namespace {

// A relative path is joined to the working directory; `*absolute` stays untouched when that
// directory cannot be read.
platform::Status Absolute(const std::string& path, std::string* absolute) {
  if (platform::paths::IsAbs(path)) {
    *absolute = platform::paths::Clean(path);
    return platform::Status::Success();
  }
  std::string working;
  if (platform::Status status = platform::GetWorkingDir(&working); !status.ok()) return status;
  *absolute = platform::paths::Join(working, path);
  return platform::Status::Success();
}

}  // namespace

platform::Status WriteIncludeFile(const std::string& path, const ConsoleReporter& reporter, const IncludeFacts& facts) {
  std::string include_path;
  std::string output_folder;
  if (platform::Status status = Absolute(path, &include_path); !status.ok()) return status;
  // An empty output folder stands for the working directory, so it is resolved through ".".
  const std::string folder_text = reporter.output_folder().empty() ? "." : reporter.output_folder();
  if (platform::Status status = Absolute(folder_text, &output_folder); !status.ok()) return status;
  const std::string include_folder = platform::paths::Dir(include_path);

  IncludeRequest request;
  request.directives = SetupDirectives(reporter.made());
  request.include_folder = include_folder;
  request.output_folder = output_folder;
  request.comment = messages::IncludeComment(orvik::kVersion, facts.target, facts.style, facts.size_percent);
  request.png_error = messages::IncludePngError(facts.target ? "-inno 6.4" : "-bmp");
  const std::optional<converter::InnoSetupVersion> target =
      facts.target ? converter::ParseInnoSetupVersion(*facts.target) : std::nullopt;
  // From 6.7 on, an older compiler is stopped with this error. Otherwise, or without a target, the
  // text stays empty and InnoIncludeText puts the background lines under a version guard instead.
  if (target && *target >= converter::InnoSetupVersion{6, 7})
    request.back_images_error = messages::IncludeBackImagesError();
  const std::string text = InnoIncludeText(request);

  // A file already there is replaced only when it is an include file of
  // ours: never the user's script, the source or an output.
  const platform::FileStatus existing = platform::StatPath(include_path);
  if (existing.exists) {
    std::string head;
    // The byte order mark and the comment line, which begins with the
    // program's name (messages::IncludeComment).
    const std::string ours = "\xEF\xBB\xBF; Orvik ";
    // The file type is tested first, so nothing but a regular file is opened. A file that cannot
    // be read counts as foreign too.
    if (!existing.is_regular || !platform::ReadFileAt(include_path, 0, ours.size(), &head).ok() || head != ours) {
      return platform::Status::Failure(platform::ErrorKind::kExists, "write " + include_path + ": not an include file")
          .WithPath(include_path);
    }
  }
  if (platform::Status status = platform::MakeDirs(include_folder); !status.ok()) return status;
  platform::WorkFolder work;
  if (platform::Status status = work.Make(include_folder); !status.ok()) return status;
  const std::string name = "include.iss";
  platform::Status status = platform::WriteNewFile(platform::paths::Join(work.path(), name), text);
  // Asked before the move, so that a file from a folder someone else put there does not land at
  // the target.
  if (status.ok() && !work.StillOurs()) {
    status = platform::Status::Failure(platform::ErrorKind::kExists, "write " + include_path + ": work folder replaced")
                 .WithPath(work.path());
  }
  if (status.ok()) status = work.MoveOut(name, include_path);
  // Reached after a failed write or move as well as after success; the status returned is that of
  // the earlier steps.
  work.Remove();
  return status;
}

}  // namespace cli
