#include "config/settings_file.h"

#include <nlohmann/json.hpp>

#include "platform/ascii.h"
#include "platform/utf8.h"

namespace config {
namespace {

constexpr char kPathKey[] = "magick_path";

// The escapes the file adds to those JSON requires, so that it may be pasted
// into HTML and JavaScript as it stands: "<", ">", "&", U+2028 and U+2029.
// Empty for any other character.
std::string_view ExtraEscape(std::string_view character) {
  if (character == "<") return "\\u003c";
  if (character == ">") return "\\u003e";
  if (character == "&") return "\\u0026";
  if (character == "\xE2\x80\xA8") return "\\u2028";
  if (character == "\xE2\x80\xA9") return "\\u2029";
  return {};
}

// `text` as the file writes a string: in quotation marks, every run of
// plain characters escaped by nlohmann/json as JSON requires (quotation
// mark, backslash, control characters), the file's extra escapes between
// them, and \ufffd for each byte that is not valid UTF-8.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  std::string plain;  // valid UTF-8 not yet written
  const auto write_plain = [&] {
    const std::string quoted = nlohmann::json(plain).dump();
    out.append(quoted, 1, quoted.size() - 2);
    plain.clear();
  };
  for (size_t pos = 0; pos < text.size();) {
    const size_t length = platform::Utf8SequenceLength(text, pos);
    const std::string_view character = text.substr(pos, length == 0 ? 1 : length);
    const std::string_view escape = length == 0 ? "\\ufffd" : ExtraEscape(character);
    if (escape.empty()) {
      plain += character;
    } else {
      write_plain();
      out += escape;
    }
    pos += character.size();
  }
  write_plain();
  return out + '"';
}

// Whether a member name means magick_path: letter case does not matter, and
// the Kelvin sign (U+212A) counts as a "k", as Unicode case folding has it.
bool IsPathKey(std::string_view name) {
  const std::string_view want = kPathKey;
  size_t pos = 0;
  for (char expected : want) {
    if (pos >= name.size()) return false;
    if (platform::ToLowerAscii(name[pos]) == expected) {
      ++pos;
    } else if (expected == 'k' && name.substr(pos, 3) == "\xE2\x84\xAA") {
      pos += 3;
    } else {
      return false;
    }
  }
  return pos == name.size();
}

// Follows the parser's events and takes the string value of every
// magick_path member of the top-level object.
class SettingsReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit SettingsReader(Settings* settings) : settings_(settings) {}

  const std::optional<SettingsFault>& type_error() const { return type_error_; }
  const std::optional<SettingsFault>& syntax_error() const { return syntax_error_; }

  bool null() override { return Scalar(); }
  bool boolean(bool) override { return Scalar(); }
  bool number_integer(number_integer_t) override { return Scalar(); }
  bool number_unsigned(number_unsigned_t) override { return Scalar(); }
  bool number_float(number_float_t, const string_t&) override { return Scalar(); }
  bool binary(binary_t&) override { return Scalar(); }

  bool string(string_t& value) override {
    if (depth_ == 0) {
      NotAnObject();
    } else if (depth_ == 1 && at_path_value_) {
      settings_->MagickPath = value;
    }
    at_path_value_ = false;
    return true;
  }

  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override {
    // A top-level array is a type error, yet parsing goes on so that a later syntax error is still
    // found.
    if (depth_ == 0) NotAnObject();
    return Open();
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    // Deeper keys leave the flag alone; Open has already cleared it.
    if (depth_ == 1) at_path_value_ = IsPathKey(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    syntax_error_ = settings_fault::NotJson{position};
    return false;
  }

 private:
  bool Scalar() {
    if (depth_ == 0) {
      NotAnObject();
    } else if (depth_ == 1 && at_path_value_) {
      WrongPathType();
    }
    at_path_value_ = false;
    return true;
  }

  bool Open() {
    // This must come before the depth grows, while the depth is still that of the member itself.
    if (depth_ == 1 && at_path_value_) WrongPathType();
    at_path_value_ = false;
    ++depth_;
    return true;
  }

  bool Close() {
    --depth_;
    return true;
  }

  void NotAnObject() {
    if (!type_error_) type_error_ = settings_fault::NotAnObject{};
  }
  void WrongPathType() {
    if (!type_error_) type_error_ = settings_fault::PathNotText{};
  }

  Settings* settings_;
  int depth_ = 0;
  bool at_path_value_ = false;
  std::optional<SettingsFault> type_error_;
  std::optional<SettingsFault> syntax_error_;
};

}  // namespace

std::string EncodeSettings(const Settings& settings) {
  return "{\n  " + Quoted(kPathKey) + ": " + Quoted(settings.MagickPath) + "\n}";
}

std::optional<SettingsFault> DecodeSettings(std::string_view bytes, Settings* settings) {
  // Strings are read as UTF-8; stray invalid bytes in a hand-edited file
  // become U+FFFD rather than failing the whole file.
  const std::string text = platform::ReplaceInvalidUtf8(bytes);
  SettingsReader reader(settings);
  nlohmann::json::sax_parse(text, &reader);
  if (reader.syntax_error()) return reader.syntax_error();
  // The parser takes a NUL byte for the end of the text. A NUL inside the
  // object is already an error there; one after it is stray text.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    return settings_fault::NotJson{nul + 1};
  }
  return reader.type_error();
}

}  // namespace config
