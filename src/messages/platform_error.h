// The user's words for a failure of the platform (platform/status.h), chosen
// from its kind: the platform itself says what failed only in neutral terms.
#pragma once

#include <string>

#include "platform/status.h"

namespace messages {

// The text of a platform failure where a message shows it, by its kind:
// - kInvalidArgument, an argument cmd.exe cannot pass on to a batch file:
//   "a(z) "<path>" parancsfájl nem indítható: a(z) <N>. argumentuma olyan
//   karaktert tartalmaz, amelyet a parancsértelmező nem tud átadni (<the
//   character: LF, CR, NUL or itself>)";
// - every other kind: the system's words as the platform gives them
//   ("open <path>: <system text>", "exit status 3",
//   "exec: "magick": executable file not found in $PATH"), shown as they
//   are;
// - ok: empty.
std::string PlatformError(const platform::Status& status);

}  // namespace messages
