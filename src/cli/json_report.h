// The -json document: one JSON object on standard output (README, "JSON
// output"), built with nlohmann/json.
#pragma once

#include <string>
#include <vector>

#include "cli/run_record.h"

namespace cli {

// The document's text, ended by a line feed.
std::string JsonReport(const RunRecord& record, const std::vector<std::string>& warnings,
                       const std::vector<std::string>& errors, int exit_status);

}  // namespace cli
