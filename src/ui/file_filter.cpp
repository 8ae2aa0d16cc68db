/*
 * Splits a "|"-separated filter into pairs and joins them again in the NUL-separated Win32 form.
 */
#include "ui/file_filter.h"

namespace ui {

std::vector<FilterPair> ParseFilter(const std::string& filter) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t bar = filter.find('|', start);
    parts.push_back(filter.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  std::vector<FilterPair> pairs;
  // Needed because splitting an empty filter still yields one empty part.
  if (filter.empty()) return pairs;
  for (size_t i = 0; i + 1 < parts.size(); i += 2) pairs.push_back({parts[i], parts[i + 1]});
  return pairs;
}

std::string Win32FilterString(const std::string& filter) {
  std::string out;
  for (const FilterPair& pair : ParseFilter(filter)) {
    out += pair.text;
    out += '\0';
    out += pair.patterns;
    out += '\0';
  }
  // The last pattern list already ends in a NUL; this second one ends the whole list.
  if (!out.empty()) out += '\0';
  return out;
}

}  // namespace ui
