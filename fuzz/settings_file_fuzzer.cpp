// The settings file's byte form.
// Input: arbitrary bytes, used three ways: as a whole file to decode; as a
// path to encode and decode again; and, cut at its first NUL, as a path
// whose encoded file is followed by the text after the NUL.
//
// Properties:
// - decoding never crashes, and a syntax error names a byte of the text or
//   the one after its end; a decoded path is valid UTF-8;
// - a file that decodes cleanly is one JSON object; with exactly one member
//   spelling of magick_path its path is that member's (last) value, with
//   none the path is left as it was;
// - a cleanly decoded file followed by more text keeps its path: JSON
//   whitespace changes nothing, anything else is a syntax error;
// - the encoded form is exactly three lines, escapes what it must and
//   decodes to the path (invalid UTF-8 bytes as U+FFFD).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "check.h"
#include "config/settings_file.h"
#include "fuzz_input.h"
#include "platform/utf8.h"

namespace {

using fuzz::Check;
using fuzz::Printable;

// A path no decoding can produce: it is not valid UTF-8.
const std::string kUntouched = "\xff untouched";

bool IsJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool AllJsonSpace(std::string_view text) {
  for (char c : text) {
    if (!IsJsonSpace(c)) return false;
  }
  return true;
}

bool IsValidUtf8(std::string_view text) { return platform::ReplaceInvalidUtf8(text) == text; }

// Whether a member name means magick_path: ASCII letters in any case, and
// the Kelvin sign (U+212A) for "k".
bool NamesPath(const std::string& name) {
  std::string folded;
  for (size_t i = 0; i < name.size(); ++i) {
    if (name.compare(i, 3, "\xE2\x84\xAA") == 0) {
      folded += 'k';
      i += 2;
    } else {
      const char c = name[i];
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
  }
  return folded == "magick_path";
}

struct Decoded {
  std::optional<config::SettingsFault> fault;
  std::string path;

  bool ok() const { return !fault; }
  // Where a syntax error breaks; 0 for any other outcome.
  size_t byte() const {
    const auto* not_json = fault ? std::get_if<config::settings_fault::NotJson>(&*fault) : nullptr;
    return not_json ? not_json->byte : 0;
  }
};

Decoded Decode(std::string_view bytes) {
  config::Settings settings{kUntouched};
  std::optional<config::SettingsFault> fault = config::DecodeSettings(bytes, &settings);
  return {std::move(fault), settings.MagickPath};
}

std::string Describe(std::string_view bytes, const Decoded& decoded) {
  return "file: " + Printable(bytes) + "\nerror: kind " +
         (decoded.fault ? std::to_string(decoded.fault->index()) : std::string("none")) + " byte " +
         std::to_string(decoded.byte()) + "\npath: " + Printable(decoded.path);
}

bool EndsWith(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void CheckDecoding(std::string_view bytes) {
  const Decoded decoded = Decode(bytes);
  const auto details = [&] { return Describe(bytes, decoded); };
  const bool not_json = decoded.fault && std::holds_alternative<config::settings_fault::NotJson>(*decoded.fault);
  Check(!not_json || (decoded.byte() >= 1 && decoded.byte() <= platform::ReplaceInvalidUtf8(bytes).size() + 1),
        "a syntax error names a byte of the text or the one after it", details);
  Check(decoded.path == kUntouched || IsValidUtf8(decoded.path), "a decoded path is valid UTF-8", details);
  if (!decoded.ok()) return;

  const std::string text = platform::ReplaceInvalidUtf8(bytes);
  const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  Check(!document.is_discarded() && document.is_object(), "a cleanly decoded file is one JSON object", details);
  int spellings = 0;
  std::string expected = kUntouched;
  for (const auto& [name, value] : document.items()) {
    if (!NamesPath(name)) continue;
    ++spellings;
    Check(value.is_string(), "a cleanly decoded magick_path is a string", details);
    expected = value.get<std::string>();
  }
  if (spellings <= 1) {
    Check(decoded.path == expected, "the path is the magick_path member's value", details);
  }

  const std::string spaced = std::string(bytes) + " \t\r\n";
  const Decoded after_space = Decode(spaced);
  Check(after_space.ok() && after_space.path == decoded.path, "whitespace after the object changes nothing",
        [&] { return Describe(spaced, after_space); });
  const std::string stray = std::string(bytes) + "}";
  const Decoded after_stray = Decode(stray);
  Check(!after_stray.ok() && after_stray.path == decoded.path,
        "stray text after the object is an error that keeps the path", [&] { return Describe(stray, after_stray); });
}

void CheckEncodedForm(const std::string& path, const std::string& encoded) {
  const auto details = [&] { return "path: " + Printable(path) + "\nfile: " + Printable(encoded); };
  const std::string head = "{\n  \"magick_path\": \"";
  const std::string tail = "\"\n}";
  Check(encoded.compare(0, head.size(), head) == 0 && EndsWith(encoded, tail) &&
            encoded.size() >= head.size() + tail.size(),
        "the file is three lines: brace, member, brace", details);
  const std::string value = encoded.substr(head.size(), encoded.size() - head.size() - tail.size());
  Check(IsValidUtf8(encoded), "the file is valid UTF-8", details);
  for (char c : value) {
    const unsigned char byte = static_cast<unsigned char>(c);
    Check(byte >= 0x20 && c != '<' && c != '>' && c != '&', "control characters, '<', '>' and '&' are escaped",
          details);
  }
  Check(value.find("\xE2\x80\xA8") == std::string::npos && value.find("\xE2\x80\xA9") == std::string::npos,
        "U+2028 and U+2029 are escaped", details);
}

void CheckRoundTrip(const std::string& path, const std::string& after) {
  const std::string encoded = config::EncodeSettings(config::Settings{path});
  CheckEncodedForm(path, encoded);
  const std::string expected = platform::ReplaceInvalidUtf8(path);

  const Decoded decoded = Decode(encoded);
  Check(decoded.ok() && decoded.path == expected, "an encoded path decodes to itself",
        [&] { return Describe(encoded, decoded); });

  const std::string followed = encoded + after;
  const Decoded partial = Decode(followed);
  Check(partial.path == expected, "text after an encoded file keeps its path",
        [&] { return Describe(followed, partial); });
  Check(partial.ok() == AllJsonSpace(after), "text after an encoded file is an error unless it is whitespace",
        [&] { return Describe(followed, partial); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  CheckDecoding(bytes);
  CheckRoundTrip(std::string(bytes), "");
  const fuzz::TwoTexts parts = fuzz::SplitAtFirstNul(data, size);
  CheckRoundTrip(parts.first, parts.second);
  return 0;
}
