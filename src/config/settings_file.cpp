#include "config/settings_file.h"

#include <nlohmann/json.hpp>

#include "platform/utf8.h"

namespace config {
namespace {

constexpr char kPathKey[] = "magick_path";

void AppendEscape(std::string* out, unsigned code) {
  static constexpr char kHex[] = "0123456789abcdef";
  *out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) *out += kHex[(code >> shift) & 0xF];
}

void AppendQuoted(std::string* out, std::string_view text) {
  *out += '"';
  size_t pos = 0;
  while (pos < text.size()) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    if (c < 0x80) {
      switch (c) {
        case '"': *out += "\\\""; break;
        case '\\': *out += "\\\\"; break;
        case '\b': *out += "\\b"; break;
        case '\f': *out += "\\f"; break;
        case '\n': *out += "\\n"; break;
        case '\r': *out += "\\r"; break;
        case '\t': *out += "\\t"; break;
        case '<':
        case '>':
        case '&': AppendEscape(out, c); break;
        default:
          if (c < 0x20) {
            AppendEscape(out, c);
          } else {
            *out += static_cast<char>(c);
          }
      }
      ++pos;
      continue;
    }
    const size_t length = platform::Utf8SequenceLength(text, pos);
    if (length == 0) {
      *out += "\\ufffd";
      ++pos;
      continue;
    }
    const std::string_view sequence = text.substr(pos, length);
    if (sequence == "\xE2\x80\xA8") {
      *out += "\\u2028";
    } else if (sequence == "\xE2\x80\xA9") {
      *out += "\\u2029";
    } else {
      out->append(sequence);
    }
    pos += length;
  }
  *out += '"';
}

// Whether a member name means magick_path: letter case does not matter, and
// the Kelvin sign (U+212A) counts as a "k", as Unicode case folding has it.
bool IsPathKey(std::string_view name) {
  const std::string_view want = kPathKey;
  size_t pos = 0;
  for (char expected : want) {
    if (pos >= name.size()) return false;
    const char c = name[pos];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower == expected) {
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
  explicit SettingsReader(Config* config) : config_(config) {}

  const SettingsFault& type_error() const { return type_error_; }
  const SettingsFault& syntax_error() const { return syntax_error_; }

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
      config_->MagickPath = value;
    }
    at_path_value_ = false;
    return true;
  }

  bool start_object(std::size_t) override { return Open(); }
  bool start_array(std::size_t) override {
    if (depth_ == 0) NotAnObject();
    return Open();
  }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }

  bool key(string_t& name) override {
    if (depth_ == 1) at_path_value_ = IsPathKey(name);
    return true;
  }

  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
    syntax_error_ = {.kind = SettingsFault::Kind::kNotJson, .byte = position};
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
    if (type_error_.ok()) type_error_ = {.kind = SettingsFault::Kind::kNotAnObject};
  }
  void WrongPathType() {
    if (type_error_.ok()) type_error_ = {.kind = SettingsFault::Kind::kPathNotText};
  }

  Config* config_;
  int depth_ = 0;
  bool at_path_value_ = false;
  SettingsFault type_error_;
  SettingsFault syntax_error_;
};

}  // namespace

std::string EncodeSettings(const Config& config) {
  std::string out = "{\n  ";
  AppendQuoted(&out, kPathKey);
  out += ": ";
  AppendQuoted(&out, config.MagickPath);
  out += "\n}";
  return out;
}

SettingsFault DecodeSettings(std::string_view bytes, Config* config) {
  // Strings are read as UTF-8; stray invalid bytes in a hand-edited file
  // become U+FFFD rather than failing the whole file.
  const std::string text = platform::ReplaceInvalidUtf8(bytes);
  SettingsReader reader(config);
  nlohmann::json::sax_parse(text, &reader);
  if (!reader.syntax_error().ok()) return reader.syntax_error();
  // The parser takes a NUL byte for the end of the text. A NUL inside the
  // object is already an error there; one after it is stray text.
  if (const size_t nul = text.find('\0'); nul != std::string::npos) {
    return {.kind = SettingsFault::Kind::kNotJson, .byte = nul + 1};
  }
  return reader.type_error();
}

}  // namespace config
