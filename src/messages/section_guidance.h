// The console report's lines under a section's heading: what the outputs
// are for and how to make the most of them, the sizes, the target and the
// dark pages' source.
#pragma once

#include <string>
#include <vector>

#include "converter/output_paths.h"
#include "pipeline/reporter.h"

namespace messages {

// The lines under the heading of `step`, for a run of `selection` with
// `dark_source` (empty: none); none for a section without guidance. The trim
// step's end with an empty line.
std::vector<std::string> SectionGuidance(pipeline::Step step, const converter::OutputSelection& selection,
                                         const std::string& dark_source);

}  // namespace messages
