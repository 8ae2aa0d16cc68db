/*
 * Finds a version number in the raw bytes of a module and, for a folder, tries its modules in turn
 * until one gives a version. The search looks for the marker text and parses what follows, first
 * as single-byte text over all the bytes and then as UTF-16LE. ISCC.exe has to exist as a regular
 * file before a module is read.
 */
#include "converter/inno_setup_install.h"

#include "platform/files.h"
#include "platform/paths.h"

namespace converter {
namespace {

constexpr std::string_view kMarker = "Inno Setup version ";

// `bytes` read as UTF-16LE where every second byte is 0: the low bytes alone.
std::string LowBytes(std::string_view bytes, size_t from) {
  std::string text;
  // Needs a whole pair whose high byte is 0, so text cut in the middle of a character ends before
  // it.
  for (size_t i = from; i + 1 < bytes.size() && bytes[i + 1] == '\0'; i += 2) text += bytes[i];
  return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "6.4.1" at the start of `text`: one to three numbers of at most four
// digits, each further one after a dot; what follows is passed over.
std::optional<std::string> LeadingVersion(std::string_view text) {
  std::string version;
  size_t at = 0;
  for (int part = 0; part < 3; ++part) {
    size_t digits = 0;
    while (at + digits < text.size() && IsDigit(text[at + digits])) ++digits;
    // A number that is too long refuses the whole version, not just that part: "6.12345" gives
    // nothing rather than "6".
    if (digits == 0 || digits > 4) return std::nullopt;
    version += text.substr(at, digits);
    at += digits;
    const bool more = part < 2 && at + 1 < text.size() && text[at] == '.' && IsDigit(text[at + 1]);
    if (!more) break;
    version += '.';
    ++at;
  }
  return version;
}

std::string Utf16(std::string_view text) {
  std::string wide;
  for (const char c : text) {
    wide += c;
    wide += '\0';
  }
  return wide;
}

}  // namespace

std::optional<std::string> InnoSetupVersionInBytes(std::string_view bytes) {
  // A marker without a version after it does not end the search; it goes on one byte further.
  for (size_t at = bytes.find(kMarker); at != std::string_view::npos; at = bytes.find(kMarker, at + 1)) {
    const size_t from = at + kMarker.size();
    const std::string_view rest = bytes.substr(from, 32);
    if (std::optional<std::string> version = LeadingVersion(rest)) return version;
  }
  const std::string wide_marker = Utf16(kMarker);
  for (size_t at = bytes.find(wide_marker); at != std::string_view::npos; at = bytes.find(wide_marker, at + 1)) {
    // 64 bytes are 32 UTF-16 characters, the same reach as in the single-byte search; substr
    // shortens the count where the bytes end sooner.
    const std::string rest = LowBytes(bytes.substr(0, at + wide_marker.size() + 64), at + wide_marker.size());
    if (std::optional<std::string> version = LeadingVersion(rest)) return version;
  }
  return std::nullopt;
}

platform::Status ReadInnoSetupFolderVersion(const std::string& folder, std::string* version) {
  const std::string compiler = platform::paths::Join(folder, "ISCC.exe");
  const platform::FileStatus status = platform::StatPath(compiler);
  if (!status.exists || !status.is_regular) {
    return platform::Status::Failure(platform::ErrorKind::kNotFound, "stat " + compiler + ": no ISCC.exe")
        .WithPath(folder);
  }
  for (const char* module : kVersionModules) {
    std::string bytes;
    // A module that cannot be read is skipped, so a missing one does not hide the version in the
    // next.
    if (!platform::ReadFileAt(platform::paths::Join(folder, module), 0, kMaxModuleBytes, &bytes).ok()) continue;
    if (std::optional<std::string> found = InnoSetupVersionInBytes(bytes)) {
      *version = *found;
      return platform::Status::Success();
    }
  }
  // `version` is left as it was on this and the other failure.
  return platform::Status::Failure(platform::ErrorKind::kOther, "no version in " + folder).WithPath(folder);
}

}  // namespace converter
