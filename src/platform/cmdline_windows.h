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

// cmd.exe gives some characters a meaning of its own even inside quotation
// marks (variables, escapes, pipes and redirection, command separators), so
// an argument holding one could run another command. Returns the first such
// character of `arg`, or nothing when the argument is safe for a batch file.
std::optional<char> BatchUnsafeCharacter(const std::string& arg);

// The command line that has `cmd` run `batch_file` with `args`, none of
// which may hold a character that BatchUnsafeCharacter() reports: AutoRun
// commands and delayed expansion off, the batch file and each argument that
// holds a blank, a tab or one of cmd.exe's argument delimiters (",;=") in
// quotation marks, backslashes as they are.
std::string BatchCommandLineWindows(const std::string& cmd, const std::string& batch_file,
                                    const std::vector<std::string>& args);

}  // namespace platform
