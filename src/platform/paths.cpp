#include "platform/paths.h"

#include <vector>

namespace platform::paths {
namespace {

struct Style {
  char separator;
  bool backslash_too;  // Windows: "\" and "/" both separate
  bool volumes;        // Windows: drive letters and UNC roots

  bool IsSeparator(char c) const { return c == '/' || (backslash_too && c == '\\'); }
};

constexpr Style kWindows{'\\', true, true};
constexpr Style kPosix{'/', false, false};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Length of the volume at the start of `path`: "C:" or "\\server\share".
size_t VolumeLength(const std::string& path, const Style& style) {
  if (!style.volumes) return 0;
  if (path.size() >= 2 && path[1] == ':' && IsLetter(path[0])) return 2;
  if (path.size() >= 5 && style.IsSeparator(path[0]) && style.IsSeparator(path[1]) && !style.IsSeparator(path[2]) &&
      path[2] != '.') {
    // UNC: \\server\share, the share ending at the next separator.
    size_t n = 3;
    while (n < path.size() && !style.IsSeparator(path[n])) ++n;
    if (n >= path.size()) return 0;
    ++n;
    if (n >= path.size() || style.IsSeparator(path[n])) return 0;
    while (n < path.size() && !style.IsSeparator(path[n])) ++n;
    return n;
  }
  return 0;
}

std::string NormalizeSeparators(std::string text, const Style& style) {
  for (char& c : text) {
    if (style.IsSeparator(c)) c = style.separator;
  }
  return text;
}

// Whether a relative path's cleaned form needs ".\" in front to stay
// relative. Cleaning can bring to the front an element that holds a ":"
// ("a\..\c:\b", ".\b:"): standing first, Windows would read it as a drive.
// An element that was first already is left as it was given.
bool KeepsRelative(const std::string& path, size_t volume_length, bool rooted, const std::vector<std::string>& elements,
                   const Style& style) {
  if (!style.volumes || volume_length > 0 || rooted || elements.empty()) return false;
  const std::string& first = elements.front();
  if (first.find(':') == std::string::npos) return false;
  const bool was_first = path.compare(0, first.size(), first) == 0 &&
                         (path.size() == first.size() || style.IsSeparator(path[first.size()]));
  return !was_first;
}

std::string CleanIn(const std::string& path, const Style& style) {
  const size_t volume_length = VolumeLength(path, style);
  const std::string volume = NormalizeSeparators(path.substr(0, volume_length), style);
  const std::string rest = path.substr(volume_length);
  if (rest.empty()) {
    // A lone UNC root stays as it is; a lone drive means its current folder.
    if (volume_length > 2) return volume;
    return volume + ".";
  }
  const bool rooted = style.IsSeparator(rest[0]);

  std::vector<std::string> elements;
  size_t start = 0;
  while (start <= rest.size()) {
    size_t end = start;
    while (end < rest.size() && !style.IsSeparator(rest[end])) ++end;
    const std::string element = rest.substr(start, end - start);
    if (element.empty() || element == ".") {
      // nothing
    } else if (element == "..") {
      if (!elements.empty() && elements.back() != "..") {
        elements.pop_back();
      } else if (!rooted) {
        elements.push_back(element);
      }
    } else {
      elements.push_back(element);
    }
    start = end + 1;
  }

  std::string out = volume;
  if (rooted) out += style.separator;
  if (KeepsRelative(path, volume_length, rooted, elements, style)) {
    out += '.';
    out += style.separator;
  }
  for (size_t i = 0; i < elements.size(); ++i) {
    if (i > 0) out += style.separator;
    out += elements[i];
  }
  if (out.size() == volume.size()) out += ".";
  return out;
}

std::string JoinIn(const std::string& a, const std::string& b, const Style& style) {
  if (a.empty() && b.empty()) return "";
  if (a.empty()) return CleanIn(b, style);
  if (b.empty()) return CleanIn(a, style);
  // "C:" joined with "x" stays relative to that drive's folder: "C:x".
  if (style.volumes && a.size() == 2 && VolumeLength(a, style) == 2) {
    return CleanIn(a + b, style);
  }
  const std::string joined = CleanIn(a + style.separator + b, style);
  // Two elements that are no network path ("\" and "srv\share") must not
  // make one by meeting; a first element that begins one ("\\srv") may.
  const bool a_begins_network_path =
      a.size() >= 3 && style.IsSeparator(a[0]) && style.IsSeparator(a[1]) && !style.IsSeparator(a[2]);
  if (VolumeLength(joined, style) > 2 && !a_begins_network_path) {
    const std::string head = CleanIn(a, style);
    std::string tail = CleanIn(b, style);
    while (!tail.empty() && style.IsSeparator(tail.front())) tail.erase(0, 1);
    // Cleaned once more, as one path: a ".." that the tail kept climbs out
    // of the head ("\\" and "x\..\.." give "\\").
    return CleanIn(style.IsSeparator(head.back()) ? head + tail : head + style.separator + tail, style);
  }
  return joined;
}

size_t LastSeparator(const std::string& path, const Style& style) {
  for (size_t i = path.size(); i > 0; --i) {
    if (style.IsSeparator(path[i - 1])) return i - 1;
  }
  return std::string::npos;
}

std::string DirIn(const std::string& path, const Style& style) {
  const size_t volume_length = VolumeLength(path, style);
  const std::string volume = NormalizeSeparators(path.substr(0, volume_length), style);
  const size_t last = LastSeparator(path, style);
  if (last == std::string::npos || last < volume_length) {
    // Nothing but a name after the volume: a UNC root is its own folder, a
    // drive's folder is its current one ("C:."), no volume gives ".".
    return volume_length > 2 ? volume : volume + ".";
  }
  // Cleaned together with its volume, so that what follows the volume is
  // never read as a volume of its own ("b:C:\\x" lies in "b:C:").
  return CleanIn(path.substr(0, last + 1), style);
}

std::string BaseIn(std::string path, const Style& style) {
  if (path.empty()) return ".";
  while (!path.empty() && style.IsSeparator(path.back())) path.pop_back();
  path = path.substr(VolumeLength(path, style));
  const size_t last = LastSeparator(path, style);
  if (last != std::string::npos) path = path.substr(last + 1);
  if (path.empty()) return std::string(1, style.separator);
  return path;
}

bool IsAbsIn(const std::string& path, const Style& style) {
  const size_t volume_length = VolumeLength(path, style);
  if (volume_length > 2) return true;  // UNC
  return path.size() > volume_length && style.IsSeparator(path[volume_length]) &&
         (!style.volumes || volume_length == 2);
}

#ifdef _WIN32
constexpr const Style& kNative = kWindows;
#else
constexpr const Style& kNative = kPosix;
#endif

}  // namespace

std::string CleanWindows(const std::string& path) { return CleanIn(path, kWindows); }
std::string CleanPosix(const std::string& path) { return CleanIn(path, kPosix); }
std::string JoinWindows(const std::string& a, const std::string& b) { return JoinIn(a, b, kWindows); }
std::string JoinPosix(const std::string& a, const std::string& b) { return JoinIn(a, b, kPosix); }
std::string DirWindows(const std::string& path) { return DirIn(path, kWindows); }
std::string DirPosix(const std::string& path) { return DirIn(path, kPosix); }
std::string BaseWindows(const std::string& path) { return BaseIn(path, kWindows); }
std::string BasePosix(const std::string& path) { return BaseIn(path, kPosix); }
std::string VolumeNameWindows(const std::string& path) { return path.substr(0, VolumeLength(path, kWindows)); }
std::string VolumeNamePosix(const std::string& path) { return path.substr(0, VolumeLength(path, kPosix)); }

bool IsAbsWindows(const std::string& path) { return IsAbsIn(path, kWindows); }
bool IsAbsPosix(const std::string& path) { return IsAbsIn(path, kPosix); }

std::string Clean(const std::string& path) { return CleanIn(path, kNative); }
std::string Join(const std::string& a, const std::string& b) { return JoinIn(a, b, kNative); }
std::string Dir(const std::string& path) { return DirIn(path, kNative); }
std::string Base(const std::string& path) { return BaseIn(path, kNative); }
bool IsAbs(const std::string& path) { return IsAbsIn(path, kNative); }
std::string VolumeName(const std::string& path) { return path.substr(0, VolumeLength(path, kNative)); }

}  // namespace platform::paths
