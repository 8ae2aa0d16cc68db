// The path rules in both styles, and the names derived from a source path.
// Input: a path; after a NUL, a second element for the joins. A path of up
// to 16 bytes is also cut in two at every place and the halves joined, so
// that ".C:" checks Join(".", "C:").
//
// Properties, in each style:
// - Clean gives a non-empty path that Clean leaves as it is (idempotent), in
//   the style's own separator, without doubled separators, "." elements or
//   a trailing separator (a root excepted);
// - a relative path stays relative under Clean, under Dir and when joined
//   (Windows: no drive or UNC root appears), and a rooted, drive or UNC path
//   keeps its kind; an absolute path stays absolute;
// - Join, Dir and Base results are clean, and Base never contains a
//   separator (only a root's Base is the lone separator);
// - Join(Dir(p), Base(p)) is Clean(p) for a path that is no root and has no
//   trailing separator;
// - a plain file name joined to a folder lies in that folder: its Dir is the
//   cleaned folder and its Base the name;
// - the source's base name and every output name derived from it contain no
//   separator, and each output name joined to a folder lies in that folder.
//
// ORVIK_FUZZ_CHECK_WINDOWS_VOLUMES=0 skips (instead of failing on) inputs
// whose Windows-style Clean, Dir or Join gets the volume wrong: a relative
// path turned into a drive, a UNC path into a rooted one, or a drive or UNC
// root read again after the volume.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "check.h"
#include "converter/names.h"
#include "fuzz_input.h"
#include "platform/paths.h"

namespace {

using fuzz::Check;
using fuzz::Printable;

constexpr bool kWindowsVolumesMustHold = ORVIK_FUZZ_CHECK_WINDOWS_VOLUMES;
constexpr size_t kLongestPathToCut = 16;

struct Style {
  const char* name;
  bool windows;
  char separator;
  std::string (*clean)(const std::string&);
  std::string (*join)(const std::string&, const std::string&);
  std::string (*dir)(const std::string&);
  std::string (*base)(const std::string&);
  bool (*is_abs)(const std::string&);

  bool IsSeparator(char c) const { return c == '/' || (windows && c == '\\'); }
};

const Style kStyles[] = {
    {"windows", true, '\\', platform::paths::CleanWindows, platform::paths::JoinWindows, platform::paths::DirWindows,
     platform::paths::BaseWindows, platform::paths::IsAbsWindows},
    {"posix", false, '/', platform::paths::CleanPosix, platform::paths::JoinPosix, platform::paths::DirPosix,
     platform::paths::BasePosix, platform::paths::IsAbsPosix},
};

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// What a path starts from. Windows style: a drive ("C:"), a UNC root
// ("\\server\share"), one separator (the current drive's root), or neither
// (relative); two separators without both names, or with "." or "?" for
// the server (device paths), are left open. POSIX style: rooted or
// relative. "" is relative.
enum class Kind { kRelative, kRooted, kDrive, kUnc, kOpen };

Kind KindOf(const Style& style, const std::string& path) {
  if (style.windows && path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') return Kind::kDrive;
  if (path.empty() || !style.IsSeparator(path[0])) return Kind::kRelative;
  if (!style.windows || path.size() < 2 || !style.IsSeparator(path[1])) return Kind::kRooted;
  size_t server_end = 2;
  while (server_end < path.size() && !style.IsSeparator(path[server_end])) ++server_end;
  const std::string server = path.substr(2, server_end - 2);
  const bool has_share = server_end + 1 < path.size() && !style.IsSeparator(path[server_end + 1]);
  // A server name that begins with "." (".", "..") is a device or nothing: left open.
  if (server.empty() || server[0] == '.' || server == "?" || !has_share) return Kind::kOpen;
  return Kind::kUnc;
}

std::string KindName(Kind kind) {
  switch (kind) {
    case Kind::kRelative: return "relative";
    case Kind::kRooted: return "rooted";
    case Kind::kDrive: return "drive";
    case Kind::kUnc: return "UNC";
    case Kind::kOpen: return "incomplete UNC or device";
  }
  return "?";
}

// "\\server\share" and nothing more, in Clean's form.
bool IsUncRoot(const std::string& path) {
  return path.size() >= 5 && path.compare(0, 2, "\\\\") == 0 && std::count(path.begin() + 2, path.end(), '\\') == 1;
}

std::vector<std::string> Elements(const std::string& path, const Style& style) {
  std::vector<std::string> elements(1);
  for (char c : path) {
    if (style.IsSeparator(c)) {
      elements.emplace_back();
    } else {
      elements.back() += c;
    }
  }
  return elements;
}

class StyleChecks {
 public:
  explicit StyleChecks(const Style& style) : style_(style) {}

  // Clean, Base and Dir of one path.
  void CheckPath(const std::string& path) {
    const std::string cleaned = style_.clean(path);
    if (!KeepsKind(KindOf(style_, path), cleaned, Details("Clean", path, cleaned))) return;
    CheckClean(cleaned, Details("Clean", path, cleaned));
    Check(style_.clean(cleaned) == cleaned, "Clean is idempotent", Details("Clean", path, cleaned));
    Check(!style_.is_abs(path) || style_.is_abs(cleaned), "an absolute path stays absolute",
          Details("Clean", path, cleaned));
    Check(style_.is_abs(path) || !style_.is_abs(cleaned), "a relative path stays relative",
          Details("Clean", path, cleaned));
    if (style_.windows && path.size() >= 2 && IsLetter(path[0]) && path[1] == ':') {
      Check(cleaned.compare(0, 2, path, 0, 2) == 0, "Clean keeps the drive", Details("Clean", path, cleaned));
    }

    const std::string base = style_.base(path);
    Check(!base.empty(), "Base is not empty", Details("Base", path, base));
    if (base != std::string(1, style_.separator)) {
      for (char c : base) {
        Check(!style_.IsSeparator(c), "Base never contains a separator (a root's is the separator)",
              Details("Base", path, base));
      }
    }

    const std::string dir = style_.dir(path);
    if (!KeepsKind(KindOf(style_, path), dir, Details("Dir", path, dir))) return;
    if (!HoldsUnlessVolumeInside(style_.clean(dir) == dir, "Dir gives a clean path", path, Details("Dir", path, dir))) {
      return;
    }
    // A root's Base is the separator, which Join would append again.
    if (!path.empty() && !style_.IsSeparator(path.back()) && base != std::string(1, style_.separator)) {
      const std::string rejoined = style_.join(dir, base);
      // Windows: a relative path whose first element holds ":" may come back
      // with ".\" in front (it keeps that element from reading as a drive);
      // both name the same file.
      const std::string guarded = std::string(".") + style_.separator + cleaned;
      const bool same = rejoined == cleaned || (rejoined == guarded && style_.separator == '\\' &&
                                                cleaned.substr(0, cleaned.find('\\')).find(':') != std::string::npos);
      HoldsUnlessVolumeInside(same, "Join(Dir(p), Base(p)) is Clean(p)", path, [&] {
        return Details("Join(Dir, Base)", path, rejoined)() + "\nClean: " + Printable(cleaned);
      });
    }
  }

  void CheckJoin(const std::string& a, const std::string& b) {
    const std::string joined = style_.join(a, b);
    const Call details = Details("Join", a, b, joined);
    if (a.empty() && b.empty()) {
      Check(joined.empty(), "joining two empty elements gives \"\"", details);
      return;
    }
    // The first element decides where the result starts; an empty one is
    // skipped, and then the second decides.
    if (!KeepsKind(KindOf(style_, a.empty() ? b : a), joined, details)) return;
    Check(style_.clean(joined) == joined, "Join gives a clean path", details);
    if (IsPlainName(b)) CheckNameInFolder(a, b);
  }

  // A plain file name joined to a folder lies in that folder. (An empty
  // folder is skipped over by Join, which then gives the name as a path of
  // its own.)
  void CheckNameInFolder(const std::string& folder, const std::string& name) {
    if (folder.empty() || KindOf(style_, folder) == Kind::kOpen) return;
    const std::string cleaned = style_.clean(folder);
    if (!KeepsKind(KindOf(style_, folder), cleaned, Details("Clean", folder, cleaned))) return;
    const std::string joined = style_.join(folder, name);
    const Call details = Details("Join", folder, name, joined);
    if (!KeepsKind(KindOf(style_, folder), joined, details)) return;
    const std::string dir = style_.dir(joined);
    // Below a share the folder part keeps the root's separator: \\srv\share\.
    const bool share_root = style_.windows && IsUncRoot(cleaned) && dir == cleaned + "\\";
    HoldsUnlessVolumeInside((dir == cleaned || share_root) && style_.base(joined) == name,
                            "a file name joined to a folder lies in that folder", joined, [&] {
                              return details() + "\nDir: " + Printable(dir) + "\nClean(folder): " + Printable(cleaned);
                            });
  }

  bool IsPlainName(const std::string& name) const {
    if (name.empty() || name == "." || name == "..") return false;
    for (char c : name) {
      if (style_.IsSeparator(c)) return false;
    }
    return true;
  }

 private:
  // The text of a failed check, "Join("a", "b") = "out"", made only when
  // a check fails.
  struct Call {
    const Style& style;
    const char* operation;
    const std::string& a;
    const std::string* b;  // absent for one-argument operations
    const std::string& out;

    std::string operator()() const {
      return std::string("style: ") + style.name + "\n" + operation + "(" + Printable(a) +
             (b ? ", " + Printable(*b) : "") + ") = " + Printable(out);
    }
  };

  Call Details(const char* operation, const std::string& in, const std::string& out) const {
    return Call{style_, operation, in, nullptr, out};
  }
  Call Details(const char* operation, const std::string& a, const std::string& b, const std::string& out) const {
    return Call{style_, operation, a, &b, out};
  }

  // Whether `out` starts from the same kind of place as its input, and has
  // no volume read in its middle (a doubled separator after the start). In
  // Windows style a failure fails the check, or with the switch off makes
  // the caller skip the input's remaining checks.
  bool KeepsKind(Kind want, const std::string& out, const Call& details) {
    if (want == Kind::kOpen) return true;
    if (style_.windows && out.find("\\\\", 1) != std::string::npos) {
      Check(!kWindowsVolumesMustHold, "a volume is read only at the start of a path", details);
      return false;
    }
    const Kind got = KindOf(style_, out);
    if (got == want) return true;
    Check(style_.windows && !kWindowsVolumesMustHold,
          "a relative path stays relative, and a rooted, drive or UNC path keeps its kind",
          [&] { return details() + "\nkind: " + KindName(want) + " became " + KindName(got); });
    return false;
  }

  // Whether something that reads like a volume, a drive ("C:") or two
  // separators, comes after the start of a Windows-style path.
  bool VolumeLookalikeInside(const std::string& path) const {
    if (!style_.windows) return false;
    for (size_t i = 1; i + 1 < path.size(); ++i) {
      if (IsLetter(path[i]) && path[i + 1] == ':') return true;
      if (style_.IsSeparator(path[i]) && style_.IsSeparator(path[i + 1])) return true;
    }
    return false;
  }

  // Checks a property of Dir's result. Dir cleans what follows the volume on
  // its own and can read a volume there again (the folder of C:\\s\h\f came
  // out as C:\\s\h\ and so not clean): with the switch off, a failure on an
  // input with such a look-alike inside is skipped like the other volume
  // faults.
  template <typename Describe>
  bool HoldsUnlessVolumeInside(bool holds, const char* property, const std::string& input, const Describe& details) {
    if (holds) return true;
    Check(!kWindowsVolumesMustHold && VolumeLookalikeInside(input), property, details);
    return false;
  }

  void CheckClean(const std::string& path, const Call& details) {
    Check(!path.empty(), "a cleaned path is not empty", details);
    if (style_.windows) {
      Check(path.find('/') == std::string::npos, "a cleaned Windows path uses only '\\'", details);
      Check(path.find("\\\\", 1) == std::string::npos, "a cleaned path has no doubled separator", details);
    } else {
      Check(path.find("//") == std::string::npos, "a cleaned path has no doubled separator", details);
    }
    if (style_.IsSeparator(path.back())) {
      Check(style_.base(path) == std::string(1, style_.separator), "only a root keeps its trailing separator", details);
    }
    if (KindOf(style_, path) != Kind::kRelative || path == ".") return;
    bool names_started = false;
    const std::vector<std::string> elements = Elements(path, style_);
    for (size_t i = 0; i < elements.size(); ++i) {
      const std::string& element = elements[i];
      // Windows: a leading "." guards a next element that holds ":" from
      // reading as a drive.
      const bool guard = style_.windows && i == 0 && element == "." && elements.size() > 1 &&
                         elements[1].find(':') != std::string::npos;
      Check(!element.empty() && (element != "." || guard), "a cleaned path has no empty or \".\" element", details);
      if (element == "..") {
        Check(!names_started, "\"..\" elements only lead a cleaned relative path", details);
      } else {
        names_started = true;
      }
    }
  }

  const Style& style_;
};

void CheckNames(const std::string& source, const std::string& folder) {
  const auto details = [&] { return "source: " + Printable(source) + "\nfolder: " + Printable(folder); };
  const std::string extension = converter::Extension(source);
  const std::string base = converter::BaseName(source);
  Check(extension.empty() || (extension[0] == '.' && extension.find_first_of("\\/") == std::string::npos &&
                              source.size() >= extension.size() &&
                              source.compare(source.size() - extension.size(), extension.size(), extension) == 0),
        "the extension is empty or a separator-free suffix from a '.'",
        [&] { return details() + "\nextension: " + Printable(extension); });
  Check(base.find_first_of("\\/") == std::string::npos, "the base name has no separator",
        [&] { return details() + "\nbase name: " + Printable(base); });
  if (!source.empty() && source.back() != '/' && source.back() != '\\') {
    const size_t separator = source.find_last_of("\\/");
    std::string last = separator == std::string::npos ? source : source.substr(separator + 1);
    // Where the build has drives, a leading one ("C:logo.svg") is no part of
    // the file name; on POSIX "b:C:" is a name like any other.
    if (separator == std::string::npos) last = last.substr(platform::paths::VolumeName(last).size());
    Check(base + extension == last, "base name and extension make the last element",
          [&] { return details() + "\nbase name: " + Printable(base) + "\nextension: " + Printable(extension); });
  }

  const std::string names[] = {
      converter::AppIconName(base),
      converter::FaviconName(),
      converter::ScaledImageName(base, 96, converter::BitmapFormat::kPng),
      converter::ScaledImageName(base, 110, converter::BitmapFormat::kPng),
      converter::ExtractionName(base),
      converter::TransparentName(base),
      converter::ProcessedName(base),
      converter::DrawingName(base),
  };
  for (const Style& style : kStyles) {
    StyleChecks checks(style);
    for (const std::string& name : names) {
      Check(checks.IsPlainName(name), "an output name is a plain file name",
            [&] { return details() + "\nname: " + Printable(name); });
      checks.CheckNameInFolder(folder, name);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::TwoTexts input = fuzz::SplitAtFirstNul(data, size);
  for (const Style& style : kStyles) {
    StyleChecks checks(style);
    checks.CheckPath(input.first);
    checks.CheckPath(input.second);
    checks.CheckJoin(input.first, input.second);
    // A short path is also joined from each of its cuts into two elements.
    if (input.first.size() <= kLongestPathToCut) {
      for (size_t cut = 1; cut < input.first.size(); ++cut) {
        checks.CheckJoin(input.first.substr(0, cut), input.first.substr(cut));
      }
    }
  }
  CheckNames(input.first, input.second);
  return 0;
}
