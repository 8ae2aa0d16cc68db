/*
 * Makes one greedy pass over the outputs, comparing each with the last batch only; the budget
 * needs the whole list first.
 */
#include "pipeline/output_batches.h"

#include <algorithm>

namespace pipeline {

std::vector<std::vector<size_t>> BatchOutputs(std::span<const BatchCandidate> outputs) {
  int64_t budget = kBatchAreaFloor;
  for (const BatchCandidate& output : outputs) budget = std::max(budget, output.area);
  std::vector<std::vector<size_t>> batches;
  int64_t batch_area = 0;
  for (size_t i = 0; i < outputs.size(); ++i) {
    const BatchCandidate& output = outputs[i];
    // The batch's last output speaks for its group. With the floor of 65536, areas 32768, 32768
    // and 1 give {0, 1}, {2}.
    const bool joins = !batches.empty() && output.group >= 0 && outputs[batches.back().back()].group == output.group &&
                       batch_area + output.area <= budget;
    if (joins) {
      batches.back().push_back(i);
      batch_area += output.area;
    } else {
      batches.push_back({i});
      batch_area = output.area;
    }
  }
  return batches;
}

}  // namespace pipeline
