/*
 * Runs one table of statuses through PlatformError and compares the whole text. The first rows
 * cover success and the batch file sentence with its character names; the rest show that other
 * kinds pass their message through untouched. The statuses are built by hand, so nothing is
 * started or opened.
 */
#include "messages/platform_error.h"

#include <gtest/gtest.h>

namespace messages {
namespace {

using platform::ErrorKind;
using platform::Status;

// A new kind with its own wording needs a row here; one without it belongs among the rows whose
// expected text equals the message given to Failure.
TEST(PlatformErrorTest, WordsEachKind) {
  const struct {
    // Printed when a row fails, since the loop reports the same source line for all of them.
    const char* name;
    // For kInvalidArgument the sentence is made from the path, the argument's number and the
    // character. The message is ignored, which is why "x" is enough in some rows.
    Status status;
    // The argument's number appears as it was given, without an offset: WithArgument(2, "\n")
    // reads "2. argumentuma" and ends in "(LF)". A character without a special name, such as "%",
    // appears as itself.
    std::string text;
  } cases[] = {
      {"ok", Status::Success(), ""},
      {"batch file, line feed",
       Status::Failure(ErrorKind::kInvalidArgument, "batch file C:\\a\\run.bat: argument 2 holds a character")
           .WithPath("C:\\a\\run.bat")
           .WithArgument(2, "\n"),
       "a(z) \"C:\\a\\run.bat\" parancsfájl nem indítható: a(z) 2. argumentuma olyan karaktert tartalmaz, amelyet a "
       "parancsértelmező nem tud átadni (LF)"},
      {"batch file, carriage return",
       Status::Failure(ErrorKind::kInvalidArgument, "x").WithPath("RUN2.CMD").WithArgument(1, "\r"),
       "a(z) \"RUN2.CMD\" parancsfájl nem indítható: a(z) 1. argumentuma olyan karaktert tartalmaz, amelyet a "
       "parancsértelmező nem tud átadni (CR)"},
      {"batch file, NUL",
       Status::Failure(ErrorKind::kInvalidArgument, "x").WithPath("b.bat").WithArgument(12, std::string(1, '\0')),
       "a(z) \"b.bat\" parancsfájl nem indítható: a(z) 12. argumentuma olyan karaktert tartalmaz, amelyet a "
       "parancsértelmező nem tud átadni (NUL)"},
      {"batch file, another character",
       Status::Failure(ErrorKind::kInvalidArgument, "x").WithPath("b.bat").WithArgument(3, "%"),
       "a(z) \"b.bat\" parancsfájl nem indítható: a(z) 3. argumentuma olyan karaktert tartalmaz, amelyet a "
       "parancsértelmező nem tud átadni (%)"},
      {"file not found",
       Status::Failure(ErrorKind::kNotFound, "open /x/y.png: No such file or directory").WithPath("/x/y.png"),
       "open /x/y.png: No such file or directory"},
      {"permission denied", Status::Failure(ErrorKind::kPermissionDenied, "mkdir /r: Permission denied"),
       "mkdir /r: Permission denied"},
      {"exists", Status::Failure(ErrorKind::kExists, "open /f: File exists"), "open /f: File exists"},
      {"input/output", Status::Failure(ErrorKind::kIoError, "fork/exec /bin/x: Exec format error"),
       "fork/exec /bin/x: Exec format error"},
      {"program not found",
       Status::Failure(ErrorKind::kNotFound, "exec: \"magick\": executable file not found in $PATH"),
       "exec: \"magick\": executable file not found in $PATH"},
      {"exit status", Status::Failure(ErrorKind::kExitStatus, "exit status 3").WithExitStatus(3), "exit status 3"},
      {"signal", Status::Failure(ErrorKind::kExitStatus, "signal: Killed"), "signal: Killed"},
      {"memory limit", Status::Failure(ErrorKind::kMemoryLimit, "exit status 1").WithExitStatus(1), "exit status 1"},
      {"timed out", Status::Failure(ErrorKind::kTimedOut, "timed out after 250 ms"), "timed out after 250 ms"},
      {"interrupted", Status::Failure(ErrorKind::kInterrupted, "interrupted"), "interrupted"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
  for (const auto& c : cases) EXPECT_EQ(PlatformError(c.status), c.text) << c.name;
}

}  // namespace
}  // namespace messages
