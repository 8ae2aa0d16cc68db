// Path rules as pure functions, in both styles so that each is tested on
// every build. The unprefixed functions use the build's native style.
//
// Windows style: "\" and "/" are both separators, a drive ("C:") or a UNC
// root ("\\server\share") starts a path; results use "\".
// POSIX style: "/" is the only separator.
#pragma once

#include <string>

namespace platform::paths {

// Lexical clean-up: doubled separators, "." elements, ".." after a normal
// element and a trailing separator are removed; an empty result becomes ".".
// Cleaning twice gives what cleaning once gave, and a relative path stays
// relative: in Windows style, when cleaning brings an element holding ":" to
// the front of a relative path, ".\" stays before it ("a/../c:/b" gives
// ".\c:\b", not the drive path "c:\b").
std::string CleanWindows(const std::string& path);
std::string CleanPosix(const std::string& path);

// Joins two elements with one separator and cleans the result. An empty
// element is skipped; both empty gives "". In Windows style a lone drive
// ("C:") keeps the second element relative to that drive's folder ("C:x"),
// and two elements that are no network path never make one.
std::string JoinWindows(const std::string& a, const std::string& b);
std::string JoinPosix(const std::string& a, const std::string& b);

// Everything before the last element, cleaned ("." when there is none).
std::string DirWindows(const std::string& path);
std::string DirPosix(const std::string& path);

// The last element, trailing separators removed ("." for an empty path).
std::string BaseWindows(const std::string& path);
std::string BasePosix(const std::string& path);

bool IsAbsWindows(const std::string& path);
bool IsAbsPosix(const std::string& path);

// The leading volume: a drive ("C:") or a UNC root in Windows style; always
// empty in POSIX style.
std::string VolumeNameWindows(const std::string& path);
std::string VolumeNamePosix(const std::string& path);

std::string Clean(const std::string& path);
std::string Join(const std::string& a, const std::string& b);
std::string Dir(const std::string& path);
std::string Base(const std::string& path);
bool IsAbs(const std::string& path);
std::string VolumeName(const std::string& path);

}  // namespace platform::paths
