/*
 * Builds the opening lines of a run as strings without line endings, leaving the output to the
 * caller.
 */
#include "messages/run_start.h"

#include "messages/product_title.h"

namespace messages {

std::vector<std::string> StartLines(const pipeline::RunStart& run) {
  std::vector<std::string> lines = {"Forrásfájl: " + run.source};
  if (!run.dark_source.empty()) lines.push_back("Sötét forrásfájl: " + run.dark_source);
  lines.push_back(OutputFolderLine(run.folder));
  return lines;
}

std::string OutputFolderLine(const std::string& folder) { return "Kimeneti mappa: " + folder; }

std::vector<std::string> ConsoleBanner(std::string_view version) { return {ProductTitle(version), SeparatorLine()}; }

// The round brackets matter: with braces the string would hold two characters, the one with code
// 50 and "=".
std::string SeparatorLine() { return std::string(50, '='); }

}  // namespace messages
