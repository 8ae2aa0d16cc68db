// The byte form of the settings file.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "config/settings.h"

namespace config {

// Why the bytes of a settings file were not taken whole.
namespace settings_fault {
struct NotJson {  // where the syntax breaks (from 1)
  size_t byte = 0;
};
struct NotAnObject {};  // the file is JSON, but no object
struct PathNotText {};  // a magick_path whose value is no string
}  // namespace settings_fault
using SettingsFault = std::variant<settings_fault::NotJson, settings_fault::NotAnObject, settings_fault::PathNotText>;

// Exactly three lines joined by LF, with no LF after the closing brace:
//   {
//     "magick_path": "<path>"
//   }
// The path is escaped as JSON requires, and "<", ">", "&", U+2028 and U+2029
// are escaped too; every other character is written as UTF-8. A byte that is
// not valid UTF-8 is written as \ufffd.
std::string EncodeSettings(const Settings& settings);

// Decodes one JSON object into `settings`. A member whose name is
// "magick_path" in any letter case sets the path when its value is a string;
// a later one overrides an earlier one; other members are ignored. Decoding
// stops at the first syntax error (stray text after the object included)
// and keeps what was decoded before it; a magick_path that is not a string
// is reported but does not stop the rest. Returns why the bytes were not
// taken whole; nothing when they were.
std::optional<SettingsFault> DecodeSettings(std::string_view bytes, Settings* settings);

}  // namespace config
