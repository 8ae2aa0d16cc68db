#include "pipeline/output_batches.h"

#include <gtest/gtest.h>

namespace pipeline {
namespace {

using Batches = std::vector<std::vector<size_t>>;

TEST(OutputBatches, SmallPicturesOfOneStepShareARunAndTheLargestStandsAlone) {
  struct Case {
    const char* name;
    std::vector<BatchCandidate> outputs;
    Batches want;
  };
  // The default catalogue: two icons (runs of their own), the four wizard
  // pictures (164x314 ... 328x628) and the four small ones (55 ... 110).
  const std::vector<BatchCandidate> catalogue = {{-1, 256 * 256}, {-1, 48 * 48},  {0, 164 * 314}, {0, 205 * 392},
                                                 {0, 246 * 471},  {0, 328 * 628}, {1, 55 * 55},   {1, 68 * 68},
                                                 {1, 80 * 80},    {1, 110 * 110}};
  const std::vector<Case> cases = {
      {"nothing", {}, {}},
      {"one output", {{0, 100'000}}, {{0}}},
      // Small pictures alone: the budget is never below kBatchAreaFloor.
      {"the small pictures alone", {{1, 55 * 55}, {1, 68 * 68}, {1, 80 * 80}, {1, 110 * 110}}, {{0, 1, 2, 3}}},
      {"the default catalogue", catalogue, {{0}, {1}, {2, 3}, {4}, {5}, {6, 7, 8, 9}}},
      // Equal pictures: each as large as the largest, none joins another.
      {"equal sizes", {{0, 500'000}, {0, 500'000}, {0, 500'000}}, {{0}, {1}, {2}}},
      {"at the floor", {{0, kBatchAreaFloor / 2}, {0, kBatchAreaFloor / 2}, {0, 1}}, {{0, 1}, {2}}},
      // The budget is the largest output's, wherever it stands.
      {"the largest last", {{0, 100'000}, {0, 200'000}, {0, 400'000}, {0, 700'000}}, {{0, 1, 2}, {3}}},
      // Outputs of another group in between split a group's batch.
      {"groups do not mix", {{0, 1}, {1, 1}, {0, 1}, {0, 1}, {1, 10}}, {{0}, {1}, {2, 3}, {4}}},
      {"no group, no company", {{-1, 1}, {-1, 1}, {0, 5}}, {{0}, {1}, {2}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BatchOutputs(c.outputs), c.want) << c.name;
  }
}

}  // namespace
}  // namespace pipeline
