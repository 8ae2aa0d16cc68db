/*
 * Runs rsvg-convert through the same RunMagick call and output check that an ImageMagick step
 * gets. SvgRendererContext copies the run's ImageMagick context and replaces what differs for this
 * program; drawVector takes such a context and both paths.
 */
#include "converter/vector_drawing.h"

#include <vector>

#include "converter/path_argument.h"
#include "converter/written_image.h"
#include "platform/huge_pages.h"

namespace converter {

InvocationContext SvgRendererContext(const InvocationContext& magick_context, const std::string& program) {
  InvocationContext context = magick_context;
  context.ResolveProgram = nullptr;
  context.DefaultProgram = program;
  // rsvg-convert reads no ImageMagick limit.
  context.Environment = platform::HugePageMemory(kSvgRendererMallocArenas);
  context.ToolName = "rsvg-convert";  // as its time-out names it, whatever path `program` is
  context.MemoryLimit = kSvgRendererMemoryLimit;
  context.TimeLimit = kSvgRendererTimeLimit;
  return context;
}

Fault drawVector(const InvocationContext& renderer, const std::string& input, const std::string& output, int64_t width,
                 int64_t height) {
  const Fault ran =
      RunMagick(renderer, {"-w", std::to_string(width), "-h", std::to_string(height), "--keep-aspect-ratio", "--output",
                           PathArgument(renderer, output), PathArgument(renderer, input)});
  // A failed run is returned as its own fault, so the output is examined only when the run itself
  // reported success.
  if (!ran.ok()) return ran;
  return CheckWrittenImage(output);
}

}  // namespace converter
