// A failure of the conversion as a value: what went wrong and the facts its
// sentence names, handed up from the image operations through the engine
// to the programs' reporters. Nothing here is worded: messages/faults.h
// says each kind. A failure of the platform under it rides along as the
// platform's own status (its cause), with the platform's kind and values,
// which messages words too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/status.h"

namespace converter {

// Each kind names the members of Fault it uses.
enum class FaultKind {
  kNone,
  kSystem,   // the platform's own failure: cause
  kStopped,  // a step not begun because the run was interrupted
  // The bytes of a file, or of an image inside one.
  kUnreadable,  // the data cannot be read
  kEmpty,
  kNotPngData,  // not a PNG by its first bytes, where only a PNG is read
  kNotIcoData,  // likewise, an icon
  kPngCut,
  kIcoCut,
  kBmpCut,
  kPngChunkNameBad,
  kPngChunkTooLong,
  kPngIhdrNotFirst,
  kPngIhdrBad,
  kPngIhdrTwice,
  kPngCriticalChunkUnknown,  // detail: the chunk's type
  kPngIdatApart,
  kPngIdatMissing,
  kPngDataAfterIend,
  kIcoWithoutImages,
  kIcoListCut,       // the image list does not fit in the file
  kIcoImageCut,      // number: the image (from 1) that passes the end of the file
  kIcoImageMissing,  // number: the image asked for, which the file does not list
  kIcoImageEmpty,    // number
  kIcoImageBroken,   // number, inner: what is wrong with that image
  kIcoChanged,       // the file changed while it was copied
  // A written image in another format than its name says.
  kNotPngImage,
  kNotIcoImage,
  kNotBmpImage,
  // Files.
  kFileUnreadable,   // path, cause
  kFileNotCreated,   // path, cause
  kFileNotWritten,   // path, cause
  kNotRemovedAfter,  // inner: the failure; cause: why the file it left could not be removed
  kNotAnIcoFile,     // path
  kFileCut,          // path
  // The file an image step wrote.
  kOutputMissing,     // path: the tool ended well and left no file
  kOutputUnreadable,  // path, cause: it cannot be read back
  kOutputBroken,      // path, inner: what is wrong; cause: why it could not be removed (Ok: it was)
  // A tool's run; output: what it printed; cause: the run's status
  // (platform::ProcessResult::status).
  kToolFailed,       // any other failed run: kExitStatus ("exit status 1"), kInterrupted, kIoError, ...
  kToolNotFound,     // program: the bare name the search did not find (kNotFound)
  kToolOutOfMemory,  // program, number: the bound in bytes; the run its memory bound ended (kMemoryLimit)
  kToolTimedOut,     // tool: its name ("ImageMagick"), ended at kImageStepTimeLimit (kTimedOut)
  // Steps.
  kNoIconSizes,        // an icon asked for without a size
  kNotMovedIntoPlace,  // path: an output's place, cause
};

// Every member has its initialiser, so that a fault is written with the
// members its kind uses: {.kind = FaultKind::kFileCut, .path = path}.
struct Fault {
  FaultKind kind = FaultKind::kNone;
  std::string path{};
  std::string program{};
  std::string tool{};
  int64_t number = 0;
  std::string detail{};
  std::string output{};
  platform::Status cause = platform::Status::Success();
  std::shared_ptr<const Fault> inner{};

  bool ok() const { return kind == FaultKind::kNone; }

  static Fault None() { return {}; }
  static Fault Of(FaultKind kind) { return {.kind = kind}; }
  // The platform's failure as it reported it.
  static Fault System(platform::Status cause) { return {.kind = FaultKind::kSystem, .cause = std::move(cause)}; }
  // `inner` as the fault another one wraps.
  static std::shared_ptr<const Fault> Inner(Fault inner) { return std::make_shared<const Fault>(std::move(inner)); }
};

}  // namespace converter
