// Why a run stopped: one kind of stop per struct, each with the facts its
// sentence names, and Stop, which is one of them. Nothing here is worded:
// messages/stops.h says each kind, and a visit over a Stop that leaves a
// kind out does not compile (platform/overloaded.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "converter/fault.h"
#include "pipeline/step.h"
#include "platform/interruption.h"

namespace pipeline {

// Which of the run's sources a stop concerns.
enum class WhichSource {
  kSource,
  kDarkSource,
  kBackSource,  // a background picture's source, light or dark
};

namespace stop {

// The source (as the program handed it over) does not exist.
struct SourceMissing {
  std::string source;
};

// The source is a folder, a pipe, a socket or a device: nothing reads it.
struct SourceNotRegular {
  std::string source;
};

// The source's bytes are of no format a run reads (converter/image_signature.h).
struct SourceNotAPicture {
  std::string source;
};

// No ImageMagick answered its version query.
struct NoImageMagick {};

// The output folder cannot be created; error: the file system's failure.
struct FolderNotMade {
  std::string folder;
  converter::Fault error;
};

// An output (`output`) would be the source itself.
struct SourceOverwritten {
  std::string source;
  std::string output;
};

// Two outputs would be one file.
struct FilesClash {
  std::string path;
  std::string other_path;
};

// A step preparing the working image of `source` (whose `role` it is) failed.
struct StepFailed {
  Step step = Step::kStageSource;
  converter::Fault error;
  std::string source;
  WhichSource role = WhichSource::kSource;
};

// The source (width x height) passes a size limit of ImageMagick's (limit:
// "NAME=value").
struct SourceTooLarge {
  std::string source;
  int64_t width = 0;
  int64_t height = 0;
  std::string limit;
};

// The run's own folder for its intermediate files (inside `folder`) cannot
// be made; error: the file system's failure.
struct WorkFolderNotMade {
  std::string folder;
  converter::Fault error;
};

// The run's own folder (`folder`) was replaced under its name while the run
// worked.
struct WorkFolderReplaced {
  std::string folder;
};

// Outputs were asked for and not one was made.
struct NothingMade {};

// A signal or the console ended the run; the `made` outputs finished before
// it stay.
struct Interrupted {
  platform::Interruption interruption = platform::Interruption::kNone;
  size_t made = 0;
};

}  // namespace stop

using Stop =
    std::variant<stop::SourceMissing, stop::SourceNotRegular, stop::SourceNotAPicture, stop::NoImageMagick,
                 stop::FolderNotMade, stop::SourceOverwritten, stop::FilesClash, stop::StepFailed, stop::SourceTooLarge,
                 stop::WorkFolderNotMade, stop::WorkFolderReplaced, stop::NothingMade, stop::Interrupted>;

}  // namespace pipeline
