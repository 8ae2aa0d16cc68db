#include "converter/vector_drawing.h"

#include <vector>

#include "converter/path_argument.h"
#include "converter/written_image.h"
#include "platform/huge_pages.h"
#include "platform/lookpath.h"

namespace converter {

std::optional<std::string> FindSvgRenderer() {
  if (!platform::LookPath(kSvgRendererName)) return std::nullopt;
  return std::string(kSvgRendererName);
}

InvocationContext SvgRendererContext(const InvocationContext& magick_context, const std::string& program) {
  InvocationContext context = magick_context;
  context.ResolveProgram = nullptr;
  context.DefaultProgram = program;
  context.Environment = platform::HugePageMemory();  // rsvg-convert reads no ImageMagick limit
  context.ToolName = kSvgRendererName;
  context.MemoryLimit = kSvgRendererMemoryLimit;
  return context;
}

Fault drawVector(const InvocationContext& renderer, const std::string& input, const std::string& output,
                 int64_t width, int64_t height, bool verbose) {
  const Fault ran =
      RunMagick(renderer,
                {"-w", std::to_string(width), "-h", std::to_string(height), "--keep-aspect-ratio", "--output",
                 PathArgument(output), PathArgument(input)},
                verbose);
  if (!ran.ok()) return ran;
  return CheckWrittenImage(output);
}

Fault ListFormats(const InvocationContext& context, bool verbose, std::string* answer) {
  return QueryMagick(context, {"-list", "format"}, verbose, answer);
}

std::optional<bool> SvgCoderIsLibrsvg(std::string_view format_list) {
  while (!format_list.empty()) {
    const size_t end = format_list.find('\n');
    std::string_view line = format_list.substr(0, end);
    format_list = end == std::string_view::npos ? std::string_view() : format_list.substr(end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // "SVG" or "SVG*" (a native blob coder) then blanks: the coder's line.
    size_t name_end = 0;
    while (name_end < line.size() && line[name_end] != ' ' && line[name_end] != '\t') ++name_end;
    const std::string_view name = line.substr(0, name_end);
    if (name != "SVG" && name != "SVG*") continue;
    return line.find("RSVG") != std::string_view::npos;
  }
  return std::nullopt;
}

}  // namespace converter
