// Finding librsvg's rsvg-convert, which draws a vector source when it is on
// the search path (converter/vector_drawing.h draws with it).
#pragma once

#include <optional>
#include <string>

namespace tools {

// The program's bare name; the platform's program search finds it.
inline constexpr const char* kSvgRendererName = "rsvg-convert";

// kSvgRendererName when the program search finds it, else nothing.
std::optional<std::string> FindSvgRenderer();

}  // namespace tools
