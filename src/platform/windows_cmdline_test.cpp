/*
 * Checks the two quoting schemes side by side: the C runtime's for ordinary programs and the
 * stricter one for batch files, which pass through cmd.exe first. Each scheme is tested on single
 * arguments and then on a whole command line, and between them come the tests that tell a batch
 * file by its name and find the characters it cannot be given. The functions are pure, so the
 * expected strings are exact and no process is started.
 */
#include "platform/windows_cmdline.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WindowsCmdline, QuotesByTheMsvcrtRules) {
  struct Case {
    std::string arg;
    std::string quoted;
  };
  const Case cases[] = {
      {"plain", "plain"},
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"tab\there", "\"tab\there\""},
      {"line\nfeed", "\"line\nfeed\""},
      {"v\vtab", "\"v\vtab\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"\"", "\"\\\"\""},
      // Backslashes are literal unless a quotation mark follows them.
      {"C:\\dir\\file", "C:\\dir\\file"},
      {"C:\\dir\\", "C:\\dir\\"},
      {"C:\\my dir\\", "\"C:\\my dir\\\\\""},
      {"a\\\"b", "\"a\\\\\\\"b\""},
      {"a\\\\\"b", "\"a\\\\\\\\\\\"b\""},
      {"x y\\\\", "\"x y\\\\\\\\\""},
      // Characters special to cmd.exe mean nothing to the C runtime.
      {"20%", "20%"},
      {"in.ico[0]", "in.ico[0]"},
      {"&|<>^", "&|<>^"},
      {"Árvíztűrő", "Árvíztűrő"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuoteArgumentWindows(c.arg), c.quoted) << "argument [" << c.arg << "]";
  }
}

TEST(WindowsCmdline, CommandLineQuotesTheProgramAndJoinsTheArguments) {
  // The empty argument must appear as a pair of marks, or the program would receive one argument
  // fewer.
  EXPECT_EQ(CommandLineWindows("C:\\Program Files\\IM\\magick.exe", {"in.png", "", "-resize", "16x16"}),
            "\"C:\\Program Files\\IM\\magick.exe\" in.png \"\" -resize 16x16");
  EXPECT_EQ(CommandLineWindows("magick.exe", {}), "\"magick.exe\"");
}

TEST(WindowsCmdline, RecognisesBatchFilesByExtension) {
  EXPECT_TRUE(IsBatchFileWindows("C:\\tools\\run.bat"));
  EXPECT_TRUE(IsBatchFileWindows("run.CMD"));
  EXPECT_TRUE(IsBatchFileWindows(".\\x.Bat"));
  EXPECT_FALSE(IsBatchFileWindows("C:\\tools\\magick.exe"));
  // The last dot here is in a folder name, with a separator after it, so the file itself has no
  // extension.
  EXPECT_FALSE(IsBatchFileWindows("C:\\dir.bat\\magick"));
  EXPECT_FALSE(IsBatchFileWindows("run.bat.exe"));
  EXPECT_FALSE(IsBatchFileWindows("runbat"));
}

TEST(WindowsCmdline, RefusesForBatchFilesOnlyWhatCmdCannotTake) {
  for (const std::string unsafe : {"\r", "\n"}) {
    EXPECT_EQ(BatchUnsafeCharacter("ok" + unsafe + "ok"), unsafe[0]) << "[" << unsafe << "]";
  }
  // The length is given because construction from a plain literal would stop at the NUL: 3 + 1 + 4
  // = 8 characters.
  EXPECT_EQ(BatchUnsafeCharacter(std::string("nul\0byte", 8)), '\0');
  EXPECT_EQ(BatchUnsafeCharacter("a&b\nc"), '\n');
  // Characters special to cmd.exe are accepted here, since QuoteBatchArgumentWindows can escape
  // them.
  for (const std::string safe : {"", "plain", "two words", "C:\\dir\\", "in.ico[0]", "a,b;c=d", "*?", "Árvíz", "20%",
                                 "%PATH%", "R&D (2).png", "say \"hi\"", "a^b", "wow!", "<in>|out", "\t"}) {
    EXPECT_EQ(BatchUnsafeCharacter(safe), std::nullopt) << "[" << safe << "]";
  }
}

TEST(WindowsCmdline, QuotesBatchArgumentsSoCmdExpandsNothing) {
  struct Case {
    std::string arg;
    std::string quoted;
  };
  // In "20%" the percent sign is not a plain character, so the argument is quoted and the prefix
  // %%cd:~, goes before the sign. The control character C2 85 forces quotes, but the letter C3 81
  // does not, as only the lead byte C2 is tested for controls.
  const Case cases[] = {
      // Letters, digits and #$*+-./:?@\_ stand as they are.
      {"plain", "plain"},
      {"-define", "-define"},
      {"C:\\dir\\file.png", "C:\\dir\\file.png"},
      {"*.png", "*.png"},
      {"Árvíztűrő", "Árvíztűrő"},
      // Everything else is quoted: blanks, cmd.exe's delimiters and operators.
      {"", "\"\""},
      {"two words", "\"two words\""},
      {"tab\there", "\"tab\there\""},
      {"R&D (2).png", "\"R&D (2).png\""},
      {"a|b<c>d", "\"a|b<c>d\""},
      {"a^b", "\"a^b\""},
      {"wow!", "\"wow!\""},
      {"in.ico[0]", "\"in.ico[0]\""},
      {"icon:auto-resize=256,128", "\"icon:auto-resize=256,128\""},
      {"a;b", "\"a;b\""},
      {"C1\xC2\x85"
       "control",
       "\"C1\xC2\x85"
       "control\""},
      // "%" never starts a variable.
      {"20%", "\"20%%cd:~,%\""},
      {"%PATH%", "\"%%cd:~,%PATH%%cd:~,%\""},
      {"%%", "\"%%cd:~,%%%cd:~,%\""},
      // Quotation marks doubled, with the backslashes before them.
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"a\\\"b", "\"a\\\\\"\"b\""},
      // A trailing backslash forces quotes and is doubled before the closing one.
      {"C:\\dir\\", "\"C:\\dir\\\\\""},
      {"x\\\\", "\"x\\\\\\\\\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuoteBatchArgumentWindows(c.arg), c.quoted) << "argument [" << c.arg << "]";
  }
}

TEST(WindowsCmdline, BatchCommandLineRunsThroughCmdWithEscapedArguments) {
  // The two marks at the very end have different owners: the first closes the last argument, the
  // second closes the outer pair that /s strips. The same holds at the front, where the second
  // mark opens the batch file's path.
  EXPECT_EQ(BatchCommandLineWindows("C:\\Windows\\system32\\cmd.exe", "C:\\my tools\\run.bat",
                                    {"plain", "", "two words", "a,b", "x=y", "C:\\dir\\", "20%"}),
            "\"C:\\Windows\\system32\\cmd.exe\" /e:on /v:off /d /s /c "
            "\"\"C:\\my tools\\run.bat\" plain \"\" \"two words\" \"a,b\" \"x=y\" \"C:\\dir\\\\\" "
            "\"20%%cd:~,%\"\"");
  // A "%" in the batch file's own path expands nothing either.
  EXPECT_EQ(BatchCommandLineWindows("cmd.exe", "C:\\100%\\%x%.cmd", {}),
            "\"cmd.exe\" /e:on /v:off /d /s /c \"\"C:\\100%%cd:~,%\\%%cd:~,%x%%cd:~,%.cmd\"\"");
}

}  // namespace
}  // namespace platform
