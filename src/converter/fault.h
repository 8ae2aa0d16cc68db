// A failure of the conversion as a value: what went wrong and the facts its
// sentence names, handed up from the image operations through the engine
// to the programs' reporters. Each kind is a struct of its own in
// converter::fault with exactly its facts; a Fault is one of them, or None.
// Nothing here is worded: messages/faults.h says each kind, in a visit that
// does not compile while it leaves a kind out. The facts go by the same
// names in every kind: `path` a file, `cause` a platform's status, `inner`
// the fault it wraps, `run` a tool's run (pipeline/message_paths.cpp names
// the files in them as the user knows them). A failure of the platform
// under it rides along as the platform's own status (its cause), with the
// platform's kind and values, which messages words too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

#include "platform/status.h"

namespace converter {

struct Fault;

// The fault another one wraps; never null where a kind holds one.
using InnerFault = std::shared_ptr<const Fault>;

namespace fault {

struct None {};
// The platform's own failure.
struct System {
  platform::Status cause;
};
// A step not begun because the run was interrupted.
struct Stopped {};

// The bytes of a file, or of an image inside one.
struct Unreadable {};  // the data cannot be read
struct Empty {};
struct NotPngData {};  // not a PNG by its first bytes, where only a PNG is read
struct NotIcoData {};  // likewise, an icon
struct PngCut {};
struct IcoCut {};
struct BmpCut {};
struct PngChunkNameBad {};
struct PngChunkTooLong {};
struct PngIhdrNotFirst {};
struct PngIhdrBad {};
struct PngIhdrTwice {};
struct PngCriticalChunkUnknown {
  std::string chunk;  // its type
};
struct PngIdatApart {};
struct PngIdatMissing {};
struct PngDataAfterIend {};
struct IcoWithoutImages {};
struct IcoListCut {};  // the image list does not fit in the file
// The image (from 1) that passes the end of the file.
struct IcoImageCut {
  int64_t image = 0;
};
// The image asked for, which the file does not list.
struct IcoImageMissing {
  int64_t image = 0;
};
struct IcoImageEmpty {
  int64_t image = 0;
};
// What is wrong with that image.
struct IcoImageBroken {
  int64_t image = 0;
  InnerFault inner;
};
struct IcoChanged {};  // the file changed while it was copied

// A written image in another format than its name says.
struct NotPngImage {};
struct NotIcoImage {};
struct NotBmpImage {};

// Files.
struct FileUnreadable {
  std::string path;
  platform::Status cause;
};
struct FileNotCreated {
  std::string path;
  platform::Status cause;
};
struct FileNotWritten {
  std::string path;
  platform::Status cause;
};
// A failure (inner), and why the file it left could not be removed.
struct NotRemovedAfter {
  InnerFault inner;
  platform::Status cause;
};
struct NotAnIcoFile {
  std::string path;
};
struct FileCut {
  std::string path;
};

// The file an image step wrote.
// The tool ended well and left no file.
struct OutputMissing {
  std::string path;
};
// It cannot be read back.
struct OutputUnreadable {
  std::string path;
  platform::Status cause;
};
// What is wrong with it (inner), and why it could not be removed (cause;
// Ok: it was).
struct OutputBroken {
  std::string path;
  InnerFault inner;
  platform::Status cause;
};

// A tool's run that failed: the program started (as searched or given), the
// tool's name ("ImageMagick"), what it printed, and the run's status
// (platform::ProcessResult::status), whose kind tells how it ended.
struct ToolRun {
  std::string program;
  std::string tool;
  std::string output;
  platform::Status cause;
};
// Any other failed run: kExitStatus ("exit status 1"), kInterrupted, kIoError, ...
struct ToolFailed {
  ToolRun run;
};
// The bare name the search did not find (kNotFound).
struct ToolNotFound {
  ToolRun run;
};
// The run its memory bound ended (kMemoryLimit), the bound in bytes.
struct ToolOutOfMemory {
  ToolRun run;
  int64_t bound = 0;
};
// The run its time bound ended (kTimedOut), the bound in seconds (0: the
// image steps', kImageStepTimeLimit).
struct ToolTimedOut {
  ToolRun run;
  int64_t seconds = 0;
};

// Steps.
struct NoIconSizes {};  // an icon asked for without a size
// An output's place, and why it could not be put there.
struct NotMovedIntoPlace {
  std::string path;
  platform::Status cause;
};

}  // namespace fault

using FaultKinds =
    std::variant<fault::None, fault::System, fault::Stopped, fault::Unreadable, fault::Empty, fault::NotPngData,
                 fault::NotIcoData, fault::PngCut, fault::IcoCut, fault::BmpCut, fault::PngChunkNameBad,
                 fault::PngChunkTooLong, fault::PngIhdrNotFirst, fault::PngIhdrBad, fault::PngIhdrTwice,
                 fault::PngCriticalChunkUnknown, fault::PngIdatApart, fault::PngIdatMissing, fault::PngDataAfterIend,
                 fault::IcoWithoutImages, fault::IcoListCut, fault::IcoImageCut, fault::IcoImageMissing,
                 fault::IcoImageEmpty, fault::IcoImageBroken, fault::IcoChanged, fault::NotPngImage, fault::NotIcoImage,
                 fault::NotBmpImage, fault::FileUnreadable, fault::FileNotCreated, fault::FileNotWritten,
                 fault::NotRemovedAfter, fault::NotAnIcoFile, fault::FileCut, fault::OutputMissing,
                 fault::OutputUnreadable, fault::OutputBroken, fault::ToolFailed, fault::ToolNotFound,
                 fault::ToolOutOfMemory, fault::ToolTimedOut, fault::NoIconSizes, fault::NotMovedIntoPlace>;

// One of the kinds above, written as the kind itself:
// `return fault::FileCut{.path = path};`. std::visit takes it as it is.
struct Fault : FaultKinds {
  using FaultKinds::FaultKinds;
  Fault() = default;

  bool ok() const { return std::holds_alternative<fault::None>(*this); }

  static Fault None() { return {}; }
  // The platform's failure as it reported it.
  static Fault System(platform::Status cause) { return fault::System{std::move(cause)}; }
  // `inner` as the fault another one wraps.
  static InnerFault Inner(Fault inner) { return std::make_shared<const Fault>(std::move(inner)); }
};

// The run a tool's fault tells of; null for any other kind.
const fault::ToolRun* ToolRunOf(const Fault& fault);

}  // namespace converter
