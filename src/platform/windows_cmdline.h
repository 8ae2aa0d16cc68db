// Command lines for Windows child processes, as pure functions so that every
// build tests them. A Windows program receives one command-line string and
// splits it itself; programs built with the Microsoft C runtime (and MinGW)
// split it by the MSVCRT rules, which these functions invert.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

// One argument quoted so that the MSVCRT rules give it back unchanged: kept
// as it is when it is non-empty and holds no blank, tab, line feed, vertical
// tab or quotation mark; otherwise put in quotation marks, with a backslash
// before each quotation mark of its own and the backslashes in front of such
// a mark (or of the closing mark) doubled.
std::string QuoteArgumentWindows(const std::string& arg);

// The command line of a program: its path in quotation marks (argv[0] has no
// escapes of its own), then each argument quoted, separated by one blank.
std::string CommandLineWindows(const std::string& program, const std::vector<std::string>& args);

// Whether `path` names a batch file (".bat" or ".cmd", any letter case),
// which Windows runs through cmd.exe.
bool IsBatchFileWindows(const std::string& path);

// cmd.exe cannot be handed a line break (it ends the command there) or a
// NUL (it ends the command line) in any form. Returns the first such
// character of `arg`, or nothing when the argument can go to a batch file.
std::optional<char> BatchUnsafeCharacter(const std::string& arg);

// One argument for a batch file, escaped the way language runtimes do since
// CVE-2024-24576 (Rust's std among them), so that cmd.exe neither runs nor
// expands anything in it and a batch file that hands %* on to a program
// built with the C runtime passes the argument on unchanged:
// - it is put in quotation marks when it is empty, ends with "\", or holds a
//   control character or an ASCII character other than a letter, a digit
//   and #$*+-./:?@\_ (so every character cmd.exe treats specially, such as
//   &|<>()^!,;= and blanks, stands between quotation marks);
// - a quotation mark is doubled, and the backslashes in front of it are
//   doubled too; backslashes before the closing mark are doubled;
// - each "%" is written as "%%cd:~,%": cmd.exe reads "%" and then an empty
//   substring of the variable CD, so no %NAME% can expand.
// The argument must hold nothing that BatchUnsafeCharacter() reports.
std::string QuoteBatchArgumentWindows(const std::string& arg);

// The command line that has `cmd` run `batch_file` with `args`: AutoRun
// commands and delayed expansion off, command extensions on (the "%"
// escape needs them), the batch file in quotation marks (with each "%" of
// its path escaped as above) and each argument escaped by
// QuoteBatchArgumentWindows(); "/s /c" and the outer quotation marks make
// cmd.exe run the rest as it stands.
std::string BatchCommandLineWindows(const std::string& cmd, const std::string& batch_file,
                                    const std::vector<std::string>& args);

}  // namespace platform
