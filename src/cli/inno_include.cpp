/*
 * Composes the include file's text in memory, without writing to disk. InnoIncludeText first
 * settles the folder put before each file name: relative to the include file through
 * RelativeFolder, or absolute when the volumes differ. It then writes the head and the version
 * checks, and sorts the directives by name into plain, dark and background ones. Plain lines go
 * out at once, while the other two groups are collected and follow under their guards.
 */
#include "cli/inno_include.h"

#include <algorithm>

#include "platform/paths.h"

namespace cli {
namespace {

constexpr char kBom[] = "\xEF\xBB\xBF";
constexpr char kEnd[] = "\r\n";
// The variable the file's lines name its folder by: set at the top of the
// file and removed at its end, so that two such files included one after
// the other each name their own folder.
constexpr char kFolderVariable[] = "OrvikPictures";

// Splits at either slash and drops empty parts, so "/a//b" and "\a\b" both give "a" and "b", and a
// root gives no parts.
std::vector<std::string> Parts(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string Backslashed(const std::string& path) {
  std::string text = path;
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}

// Inno Setup reads "{" as the start of a constant; "{{" is the character.
std::string Braces(const std::string& text) {
  std::string escaped;
  for (const char c : text) escaped += c == '{' ? std::string("{{") : std::string(1, c);
  return escaped;
}

bool IsBackImage(const std::string& directive) { return directive.find("BackImage") != std::string::npos; }
bool IsDark(const std::string& directive) {
  // 11 is the length of "DynamicDark"; the size test keeps the start position from wrapping below
  // zero on shorter names.
  return directive.size() >= 11 && directive.compare(directive.size() - 11, 11, "DynamicDark") == 0;
}
bool IsPng(const std::string& path) {
  if (path.size() < 4) return false;
  std::string end = path.substr(path.size() - 4);
  // Lower-cased so that "logo.PNG" counts as well; the unsigned char parameter keeps bytes above
  // 0x7F from reaching tolower as negative values.
  std::transform(end.begin(), end.end(), end.begin(), [](unsigned char c) { return std::tolower(c); });
  return end == ".png";
}

}  // namespace

std::optional<std::string> RelativeFolder(const std::string& from, const std::string& to) {
  if (platform::paths::VolumeName(from) != platform::paths::VolumeName(to)) return std::nullopt;
  const std::vector<std::string> a = Parts(from.substr(platform::paths::VolumeName(from).size()));
  const std::vector<std::string> b = Parts(to.substr(platform::paths::VolumeName(to).size()));
  size_t common = 0;
  while (common < a.size() && common < b.size() && a[common] == b[common]) ++common;
  std::string path;
  // One ".." for each part of `from` beyond the common ones, then the rest of `to`: from /a/b to
  // /a/x shares "a" and gives "..\x".
  for (size_t i = common; i < a.size(); ++i) path += path.empty() ? ".." : "\\..";
  for (size_t i = common; i < b.size(); ++i) path += (path.empty() ? "" : "\\") + b[i];
  return path;
}

std::string InnoIncludeText(const IncludeRequest& request) {
  const std::optional<std::string> relative = RelativeFolder(request.include_folder, request.output_folder);
  // Only the path is brace-escaped. The "{#" before the variable has to stay single for the
  // preprocessor to expand it.
  const std::string folder =
      relative ? "{#" + std::string(kFolderVariable) + "}" + (relative->empty() ? "" : "\\" + Braces(*relative))
               : Braces(Backslashed(request.output_folder));
  const auto line = [&](const SetupDirective& directive) {
    std::string text = directive.name + "=";
    for (size_t i = 0; i < directive.files.size(); ++i) {
      // Just the base name is taken from each file, so the files must lie directly in
      // output_folder.
      text += (i > 0 ? "," : "") + folder + "\\" + Braces(platform::paths::Base(directive.files[i]));
    }
    return text + kEnd;
  };

  std::string text = std::string(kBom) + "; " + request.comment + kEnd;
  text += "#define " + std::string(kFolderVariable) + " ExtractFileDir(__PATHFILENAME__)" + kEnd;
  // The icon directive is left out: its file does not call for the PNG check.
  const bool png = std::any_of(request.directives.begin(), request.directives.end(), [](const SetupDirective& d) {
    return d.name != "SetupIconFile" && std::any_of(d.files.begin(), d.files.end(), IsPng);
  });
  if (png)
    text += std::string("#if VER < EncodeVer(6,5,2)") + kEnd + "  #error " + request.png_error + kEnd + "#endif" + kEnd;
  const bool back = std::any_of(request.directives.begin(), request.directives.end(),
                                [](const SetupDirective& d) { return IsBackImage(d.name); });
  if (back && !request.back_images_error.empty()) {
    text += std::string("#if VER < EncodeVer(6,7,0)") + kEnd + "  #error " + request.back_images_error + kEnd +
            "#endif" + kEnd;
  }
  text += std::string("[Setup]") + kEnd;
  std::string dark;
  std::string back_lines;
  for (const SetupDirective& directive : request.directives) {
    // The background test must come first: "WizardBackImageFileDynamicDark" fits both tests, and
    // its line belongs under the 6.7 guard.
    if (IsBackImage(directive.name)) {
      back_lines += line(directive);
    } else if (IsDark(directive.name)) {
      dark += line(directive);
    } else {
      text += line(directive);
    }
  }
  if (!dark.empty()) text += std::string("#if VER >= EncodeVer(6,6,0)") + kEnd + dark + "#endif" + kEnd;
  if (!back_lines.empty()) {
    // With an error text the check above has already stopped older compilers, so the lines need no
    // guard.
    if (request.back_images_error.empty()) {
      text += std::string("#if VER >= EncodeVer(6,7,0)") + kEnd + back_lines + "#endif" + kEnd;
    } else {
      text += back_lines;
    }
  }
  text += "#undef " + std::string(kFolderVariable) + kEnd;
  return text;
}

}  // namespace cli
