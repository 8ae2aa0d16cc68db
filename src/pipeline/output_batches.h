// Which bitmap outputs are made together, in one run of ImageMagick that
// reads the working image once: every run costs its start and the reading
// of the working image (about two thirds of a small picture's whole run),
// so small pictures of one step go together, while the large ones keep
// running side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace pipeline {

// An output as the batching sees it: the group it may share a run with
// (outputs of one step from one source), or none, and its pixel count.
struct BatchCandidate {
  int group = -1;  // below 0: always a run of its own
  int64_t area = 0;
};

// A batch's pixels may always come to this many: a picture of 256x256 costs
// within its run about what the run's start and its read of the working
// image cost (Debian's ImageMagick 6: about 10 ms of CPU each).
inline constexpr int64_t kBatchAreaFloor = 256 * 256;

// The outputs split into batches, in list order, each a run of consecutive
// outputs of one group: an output joins the batch before it when that is of
// its group and their pixel counts stay within the largest output's of the
// whole list (or kBatchAreaFloor, when that is more), so that no batch
// costs much more than the largest picture alone. Every output is in
// exactly one batch; the indices ascend.
std::vector<std::vector<size_t>> BatchOutputs(std::span<const BatchCandidate> outputs);

}  // namespace pipeline
