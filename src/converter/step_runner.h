// Runs independent steps (the output renders of one conversion, each its own
// ImageMagick run) side by side, while whatever they report comes out on the
// calling thread in the order of the list, exactly as a one-after-another run
// would report it.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace converter {

// What a finished step leaves to be done on the calling thread when its turn
// comes: printing or logging its lines, counting what it made.
using StepRelease = std::function<void()>;

struct IndependentStep {
  // On the calling thread, when every step before this one has been
  // released and before this one's result is awaited: the lines that stand
  // in front of the step's own. May be absent.
  std::function<void()> announce;
  // The step's work. With more than one worker it runs on a worker thread,
  // so it may only read what no other step or the calling thread changes.
  std::function<StepRelease()> run;
};

// How many steps run at once by default: the machine's cores, never more
// than kMaxParallelSteps (each ImageMagick run can hold a large image in
// memory), at least one.
inline constexpr unsigned kMaxParallelSteps = 6;
unsigned ParallelStepLimit();
unsigned ParallelStepLimit(unsigned hardware_threads);

// Runs every step, at most `workers` at a time, starting them in list order.
// Step i's announce and release are called on the calling thread, in list
// order: step i is released as soon as it and every step before it have
// ended. With one worker (or one step) nothing leaves the calling thread:
// announce, run and release of each step follow one another, as in a plain
// loop. Returns once every step has ended and been released.
void RunSteps(const std::vector<IndependentStep>& steps, unsigned workers);

}  // namespace converter
