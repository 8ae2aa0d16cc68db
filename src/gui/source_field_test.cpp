/*
 * Checks that a new source fills only an empty output field, and which folder it puts there under
 * Windows or POSIX path rules.
 */
#include "gui/source_field.h"

#include <gtest/gtest.h>

#include "platform/paths.h"

namespace gui {
namespace {

TEST(SourceFieldTest, FilledOutputIsKept) {
  for (const char* output : {" ", "\t", "C:\\out", "."}) {
    EXPECT_EQ(OutputFolderToFill("C:\\img\\logo.png", output), std::nullopt) << '"' << output << '"';
  }
}

TEST(SourceFieldTest, EmptyOutputGetsTheSourceFolder) {
  // Windows path rules on the Windows build, POSIX rules elsewhere.
  const bool windows = platform::paths::Dir("a\\b") == "a";
  // Under POSIX rules a backslash is an ordinary character, so C:\img\logo.png is a bare file name
  // and its folder is ".", while C:/img/sub/logo.png still splits at the slashes.
  const struct {
    const char* source;
    const char* windows;
    const char* posix;
  } cases[] = {
      {"C:\\img\\logo.png", "C:\\img", "."},
      {"C:\\logo.png", "C:\\", "."},
      {"C:/img/sub/logo.png", "C:\\img\\sub", "C:/img/sub"},
      {"\\\\srv\\share\\logo.svg", "\\\\srv\\share\\", "."},
      {"/home/anna/logo.png", "\\home\\anna", "/home/anna"},
      {"/logo.png", "\\", "/"},
      {"logo.png", ".", "."},
      {"C:\\my.pics\\logo", "C:\\my.pics", "."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(OutputFolderToFill(c.source, ""), windows ? c.windows : c.posix) << c.source;
  }
}

}  // namespace
}  // namespace gui
