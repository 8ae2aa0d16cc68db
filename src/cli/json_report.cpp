/*
 * Builds the whole document as one tree from the run's record, its warnings and its errors, then
 * prints it with an indent of two. An ordered_json keeps keys in the order they are inserted, so
 * the order written below is the order a reader sees.
 */
#include "cli/json_report.h"

#include <nlohmann/json.hpp>

namespace cli {

std::string JsonReport(const RunRecord& record, const std::vector<std::string>& warnings,
                       const std::vector<std::string>& errors, int exit_status) {
  nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
  for (const OutputRecord& output : record.outputs) {
    nlohmann::ordered_json item = {
        {"directive", output.directive}, {"path", output.path}, {"format", output.format}, {"made", output.made}};
    // A width of 0 leaves out all three size keys, so a reader must look for them first. The
    // scaling key is there for each output, null when the value is 0 or less.
    if (output.width > 0) {
      item["width"] = output.width;
      item["height"] = output.height;
      item["dpi"] = output.dpi;
    }
    item["scaling"] = output.scaling > 0 ? nlohmann::ordered_json(output.scaling) : nlohmann::ordered_json(nullptr);
    if (!output.made) item["error"] = output.error;
    outputs.push_back(item);
  }
  // Turns an unset value into null, so that the key stays in the document.
  const auto optional = [](const std::optional<std::string>& text) {
    return text ? nlohmann::ordered_json(*text) : nlohmann::ordered_json(nullptr);
  };
  const nlohmann::ordered_json document = {
      {"source", record.source},
      {"target", optional(record.target)},
      {"inno_setup_folder", optional(record.inno_setup_folder)},
      {"outputs", outputs},
      {"warnings", warnings},
      {"errors", errors},
      {"fragment", record.fragment},
      {"include_file",
       record.include_file.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(record.include_file)},
      {"exit_status", exit_status},
  };
  // Text that is no valid UTF-8 (a file name of the system's) is replaced,
  // not thrown over.
  return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

}  // namespace cli
