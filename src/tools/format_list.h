// ImageMagick's format list, and what it says about the drawing of SVG.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "converter/fault.h"
#include "converter/invocation.h"

namespace tools {

// Asks ImageMagick for its format list ("-list format"); `answer` gets it.
converter::Fault ListFormats(const converter::InvocationContext& context, std::string* answer);

// Whether ImageMagick's format list says that its SVG coder is librsvg
// (the SVG line names RSVG): true or false, nothing when the list has no
// SVG line.
std::optional<bool> SvgCoderIsLibrsvg(std::string_view format_list);

}  // namespace tools
