#include "converter/step_runner.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>

namespace converter {
namespace {

void RunOneAfterAnother(const std::vector<IndependentStep>& steps) {
  for (const IndependentStep& step : steps) {
    if (step.announce) step.announce();
    const StepRelease release = step.run();
    if (release) release();
  }
}

// The steps handed out to the workers in list order, and what each left
// to be released.
class StepBoard {
 public:
  explicit StepBoard(const std::vector<IndependentStep>& steps) : steps_(steps), finished_(steps.size()) {}

  // A worker's loop: claims the next step until none is left.
  void Work() {
    for (;;) {
      size_t index = 0;
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (next_ == steps_.size()) return;
        index = next_++;
      }
      StepRelease release = steps_[index].run();
      {
        std::lock_guard<std::mutex> lock(mutex_);
        finished_[index] = std::move(release);
      }
      changed_.notify_all();
    }
  }

  // The calling thread's loop: announces and releases the steps in order.
  void ReleaseInOrder() {
    for (size_t index = 0; index < steps_.size(); ++index) {
      if (steps_[index].announce) steps_[index].announce();
      StepRelease release;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return finished_[index].has_value(); });
        release = std::move(*finished_[index]);
      }
      if (release) release();
    }
  }

 private:
  const std::vector<IndependentStep>& steps_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;
  std::vector<std::optional<StepRelease>> finished_;
};

}  // namespace

unsigned ParallelStepLimit(unsigned hardware_threads) { return std::clamp(hardware_threads, 1u, kMaxParallelSteps); }

unsigned ParallelStepLimit() { return ParallelStepLimit(std::thread::hardware_concurrency()); }

void RunSteps(const std::vector<IndependentStep>& steps, unsigned workers) {
  workers = std::min<size_t>(workers, steps.size());
  if (workers <= 1) {
    RunOneAfterAnother(steps);
    return;
  }
  StepBoard board(steps);
  std::vector<std::thread> threads;
  for (unsigned i = 0; i < workers; ++i) {
    try {
      threads.emplace_back([&board] { board.Work(); });
    } catch (const std::system_error&) {
      break;  // the system has no thread to spare: the workers started so far share the steps
    }
  }
  if (threads.empty()) {
    RunOneAfterAnother(steps);
    return;
  }
  board.ReleaseInOrder();
  for (std::thread& thread : threads) thread.join();
}

}  // namespace converter
