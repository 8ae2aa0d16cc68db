/*
 * Runs one query for ImageMagick's format list and, apart from that, reads such a text line by
 * line for the library behind SVG.
 */
#include "tools/format_list.h"

namespace tools {

converter::Fault ListFormats(const converter::InvocationContext& context, std::string* answer) {
  return converter::QueryMagick(context, {"-list", "format"}, answer);
}

std::optional<bool> SvgCoderIsLibrsvg(std::string_view format_list) {
  while (!format_list.empty()) {
    const size_t end = format_list.find('\n');
    std::string_view line = format_list.substr(0, end);
    // A last line without a newline gives npos: the rest is taken and the list emptied, which ends
    // the loop.
    format_list = end == std::string_view::npos ? std::string_view() : format_list.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // "SVG" or "SVG*" (a native blob coder) then blanks: the coder's line.
    size_t name_end = 0;
    while (name_end < line.size() && line[name_end] != ' ' && line[name_end] != '\t') ++name_end;
    const std::string_view name = line.substr(0, name_end);
    // The whole first word must match, so MSVG and SVGZ are passed over.
    if (name != "SVG" && name != "SVG*") continue;
    return line.find("RSVG") != std::string_view::npos;
  }
  return std::nullopt;
}

}  // namespace tools
