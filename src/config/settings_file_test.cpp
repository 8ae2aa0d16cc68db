/*
 * Pins the settings file's byte form from both sides. One table feeds bytes to the decoder and
 * checks the resulting path and whether a fault came back, a second test checks the kind and
 * position of the fault, and another table checks the exact bytes written. The encoder test also
 * decodes its own output, so the two directions cannot drift apart.
 */
#include "config/settings_file.h"

#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/utf8.h"

namespace config {
namespace {

struct DecodeCase {
  const char* what;
  std::string bytes;
  std::string before;  // the configured path before decoding
  std::string want;    // the configured path after decoding
  // False means a fault is reported, not that the path is unchanged: `{"magick_path": "a"} junk`
  // gives a fault and still sets "a".
  bool want_ok;
};

// GoogleTest prints a parameter through this operator, so a failure shows the row's description.
std::ostream& operator<<(std::ostream& os, const DecodeCase& c) { return os << c.what; }

// Rows with a NUL give the length explicitly, because a string built from a plain literal would
// end at the NUL: 20 bytes of object, the NUL and 20 more bytes make 41. The literals are split
// after `\xFF` because a following "b" would be read as another hex digit of the escape. The rows
// that start from "old" tell a path left alone from one that was cleared.
const DecodeCase kDecodeCases[] = {
    {"empty object", "{}", "", "", true},
    {"the path with doubled backslashes", R"({"magick_path": "C:\\IM\\magick.exe"})", "", "C:\\IM\\magick.exe", true},
    {"the file as Save writes it", "{\n  \"magick_path\": \"C:\\\\IM\\\\magick.exe\"\n}", "", "C:\\IM\\magick.exe",
     true},
    {"member name in capitals", R"({"MAGICK_PATH": "a"})", "", "a", true},
    {"member name in mixed case", R"({"Magick_Path": "a"})", "", "a", true},
    {"Kelvin sign folds to k", "{\"magic\xE2\x84\xAA_path\": \"a\"}", "", "a", true},
    {"similar names are other members", R"({"magickpath": "a", "magick_path ": "b", "magick": "c"})", "", "", true},
    {"other members ignored", R"({"other": "x", "magick_path": "a", "n": 1, "l": [1, {"o": null}]})", "", "a", true},
    {"nested magick_path ignored", R"({"other": {"magick_path": "x"}, "list": [{"magick_path": "y"}]})", "", "", true},
    {"escapes decoded", R"({"magick_path": "C:\\IM\u003c\/\u00e9\"x"})", "", "C:\\IM</\xC3\xA9\"x", true},
    {"invalid UTF-8 read as U+FFFD",
     "{\"magick_path\": \"a\xFF"
     "b\"}",
     "",
     "a\xEF\xBF\xBD"
     "b",
     true},
    {"byte order mark accepted", "\xEF\xBB\xBF{\"magick_path\": \"a\"}", "", "a", true},
    {"object without the member keeps the path", "{}", "old", "old", true},
    {"later member of the same name wins", R"({"magick_path": "a", "magick_path": "b"})", "", "b", true},
    {"later member wins whatever its case", R"({"MAGICK_PATH": "a", "magick_path": "b"})", "", "b", true},
    {"empty string clears the path", R"({"magick_path": ""})", "old", "", true},

    {"stray text after a complete object", R"({"magick_path": "a"} junk)", "", "a", false},
    {"second object after the first", R"({"magick_path": "a"}{"magick_path": "b"})", "", "a", false},
    {"NUL and stray text after a complete object",
     std::string("{\"magick_path\": \"a\"}\0{\"magick_path\": \"b\"}", 41), "", "a", false},
    {"NUL after a complete object", std::string("{}\0", 3), "old", "old", false},
    {"syntax error after the member", R"({"magick_path": "a",})", "", "a", false},
    {"syntax error before the member", R"({"x": tru, "magick_path": "a"})", "", "", false},
    {"number value", R"({"magick_path": 5})", "", "", false},
    {"null value", R"({"magick_path": null})", "", "", false},
    {"boolean value", R"({"magick_path": true})", "", "", false},
    {"array value", R"({"magick_path": ["x"]})", "", "", false},
    {"object value", R"({"magick_path": {"magick_path": "x"}})", "", "", false},
    {"non-string value keeps an earlier string", R"({"magick_path": "a", "MAGICK_PATH": 1})", "", "a", false},
    {"non-string value does not stop a later string", R"({"magick_path": 1, "MAGICK_PATH": "b"})", "", "b", false},
    {"non-string value keeps the path before", R"({"magick_path": 1})", "old", "old", false},
    {"unfinished object", R"({"magick_path": )", "", "", false},
    {"not JSON", "magick_path=C:\\IM", "", "", false},
    {"empty file", "", "old", "old", false},
    {"top-level array", R"(["a"])", "", "", false},
    {"top-level string", R"("C:\\IM\\magick.exe")", "", "", false},
};

class DecodeSettingsTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeSettingsTest, KeepsWhatWasDecoded) {
  const DecodeCase& c = GetParam();
  // Decoding starts from an existing path, since a file without the member must leave it in place.
  Settings settings{c.before};
  const std::optional<SettingsFault> fault = DecodeSettings(c.bytes, &settings);
  // Checked for failing rows too, because a fault does not undo what was decoded before it.
  EXPECT_EQ(settings.MagickPath, c.want);
  // On a mismatch the message shows the fault's index in the variant: 0 for a syntax error, 1 for
  // no object, 2 for a path that is no text. It is also 0 when there was no fault.
  EXPECT_EQ(!fault, c.want_ok) << (fault ? fault->index() : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, DecodeSettingsTest, testing::ValuesIn(kDecodeCases));

// Which fault a file that is not taken whole has: a syntax error names the
// byte where it breaks, and comes before a wrong type.
TEST(DecodeSettingsFaultTest, TheKindAndTheByte) {
  using settings_fault::NotAnObject;
  using settings_fault::NotJson;
  using settings_fault::PathNotText;
  // Positions count from 1. `{"magick_path": "a"}` takes 20 bytes and the blank is byte 21, so the
  // stray x is byte 22. In `{}` followed by a NUL, the NUL is byte 3. The last row has two faults,
  // a number as the path and an x at byte 20, and the syntax error must be the one returned.
  const struct {
    std::string bytes;
    std::optional<SettingsFault> fault;
  } cases[] = {
      {R"({"magick_path": "a"})", std::nullopt}, {R"({"magick_path": "a"} x)", NotJson{22}},
      {std::string("{}\0", 3), NotJson{3}},      {R"(["a"])", NotAnObject{}},
      {R"({"magick_path": 1})", PathNotText{}},  {R"({"magick_path": 1} x)", NotJson{20}},
  };
  // The byte where it breaks: 0 for a fault that names none.
  const auto byte_of = [](const std::optional<SettingsFault>& fault) -> size_t {
    // `get_if` gives null for the other two kinds, which carry no position.
    const NotJson* not_json = fault ? std::get_if<NotJson>(&*fault) : nullptr;
    return not_json ? not_json->byte : 0;
  };
  for (const auto& c : cases) {
    Settings settings;
    const std::optional<SettingsFault> fault = DecodeSettings(c.bytes, &settings);
    // Must stop the test on a mismatch, since the comparison below dereferences the expected fault
    // whenever one was returned.
    ASSERT_EQ(fault.has_value(), c.fault.has_value()) << c.bytes;
    if (fault) {
      // The fault structs have no equality operator, so the kind is compared by index here and the
      // position separately below.
      EXPECT_EQ(fault->index(), c.fault->index()) << c.bytes;
    }
    EXPECT_EQ(byte_of(fault), byte_of(c.fault)) << c.bytes;
  }
}

struct EncodeCase {
  const char* what;
  std::string path;
  std::string want_value;  // the quoted path as it stands in the middle line
};

std::ostream& operator<<(std::ostream& os, const EncodeCase& c) { return os << c.what; }

const EncodeCase kEncodeCases[] = {
    {"empty path", "", R"("")"},
    {"Windows path", "C:\\IM\\magick.exe", R"("C:\\IM\\magick.exe")"},
    {"accented path", "C:\\K\xC3\xA9pek\\\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91.exe",
     "\"C:\\\\K\xC3\xA9pek\\\\\xC3\xA1rv\xC3\xADzt\xC5\xB1r\xC5\x91.exe\""},
    {"slash and blanks unchanged", "/opt/Image Magick/magick", R"("/opt/Image Magick/magick")"},
    {"quotation mark", "a\"b", R"("a\"b")"},
    {"HTML characters", "<>&", R"("\u003c\u003e\u0026")"},
    {"line and paragraph separators",
     "a\xE2\x80\xA8"
     "b\xE2\x80\xA9"
     "c",
     R"("a\u2028b\u2029c")"},
    {"control characters", std::string("\b\f\n\r\t\x01\x1f\x7f", 8), "\"\\b\\f\\n\\r\\t\\u0001\\u001f\x7f\""},
    {"NUL", std::string("a\0b", 3), R"("a\u0000b")"},
    {"four-byte character and U+FFFD unchanged", "\xF0\x9F\x98\x80\xEF\xBF\xBD", "\"\xF0\x9F\x98\x80\xEF\xBF\xBD\""},
    {"invalid byte",
     "a\xFF"
     "b",
     R"("a\ufffdb")"},
    {"truncated sequence, one U+FFFD per byte", "\xE2\x82", R"("\ufffd\ufffd")"},
    {"encoded surrogate", "\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},
    {"overlong form", "\xC0\xAF", R"("\ufffd\ufffd")"},
};

class EncodeSettingsTest : public testing::TestWithParam<EncodeCase> {};

TEST_P(EncodeSettingsTest, WritesThreeLinesExactly) {
  const EncodeCase& c = GetParam();
  const std::string bytes = EncodeSettings(Settings{c.path});
  // The whole text is compared, so a line feed after the closing brace or a change of indentation
  // would fail.
  EXPECT_EQ(bytes, "{\n  \"magick_path\": " + c.want_value + "\n}");

  // What is written reads back as the same path (invalid bytes as U+FFFD).
  Settings decoded;
  // The result is the fault, so false means the bytes were taken whole.
  ASSERT_FALSE(DecodeSettings(bytes, &decoded));
  // Comparing with the repaired path also requires the encoder and `ReplaceInvalidUtf8` to agree
  // on the number of replacements: E2 82 must become two U+FFFD in both.
  EXPECT_EQ(decoded.MagickPath, platform::ReplaceInvalidUtf8(c.path));
}

INSTANTIATE_TEST_SUITE_P(Cases, EncodeSettingsTest, testing::ValuesIn(kEncodeCases));

}  // namespace
}  // namespace config
