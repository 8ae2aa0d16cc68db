/*
 * Exercises RunSteps and ParallelStepLimit with steps that wait for one another, so the order in
 * which they end is forced by condition variables and not by sleeping. Journaled steps write
 * events and thread ids to a shared Journal, which the tests read back after RunSteps has joined
 * its threads. Other tests count the steps running at once or compare whole reports between worker
 * counts. A wait whose event never comes hangs the test instead of failing it.
 */
#include "converter/step_runner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace converter {
namespace {

using Lines = std::vector<std::string>;

// What the steps and the runner did, in the order they did it, and on which
// threads.
class Journal {
 public:
  void Add(const std::string& event) {
    std::lock_guard<std::mutex> lock(mutex_);
    events_.push_back(event);
    // Pushed under the same lock as the event, so threads_[i] is the thread that added events_[i].
    threads_.push_back(std::this_thread::get_id());
    changed_.notify_all();
  }
  void WaitFor(const std::string& event) {
    std::unique_lock<std::mutex> lock(mutex_);
    // The whole list is searched, so an event added before the wait began ends it at once.
    changed_.wait(lock, [&] { return std::find(events_.begin(), events_.end(), event) != events_.end(); });
  }
  // The events whose text starts with one of `kinds`, in order.
  Lines Only(const std::string& kinds) const {
    // Reads without the mutex, as ThreadsOf and IndexOf do, so call these only when no worker can
    // still add events.
    Lines picked;
    for (const std::string& event : events_) {
      if (kinds.find(event[0]) != std::string::npos) picked.push_back(event);
    }
    return picked;
  }
  std::vector<std::thread::id> ThreadsOf(char kind) const {
    std::vector<std::thread::id> picked;
    for (size_t i = 0; i < events_.size(); ++i) {
      if (events_[i][0] == kind) picked.push_back(threads_[i]);
    }
    return picked;
  }
  size_t IndexOf(const std::string& event) const {
    // An absent event gives the size of the list, which is past every real index.
    return static_cast<size_t>(std::find(events_.begin(), events_.end(), event) - events_.begin());
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  Lines events_;
  std::vector<std::thread::id> threads_;
};

// A step that notes its announcement (a), start (s), end (e) and release (r),
// after `before_end` has run on its own thread.
IndependentStep JournaledStep(Journal* journal, int index, std::function<void()> before_end = nullptr) {
  const std::string n = std::to_string(index);
  return {.announce = [journal, n] { journal->Add("a" + n); },
          .run =
              [journal, n, before_end] {
                journal->Add("s" + n);
                // Blocking here holds back the step's "e" event, which is how a test decides which
                // step ends first.
                if (before_end) before_end();
                journal->Add("e" + n);
                return [journal, n] { journal->Add("r" + n); };
              }};
}

// For a count of 2 this gives a0, r0, a1, r1: no step is announced before the one in front of it
// is released.
Lines AnnouncedAndReleasedInOrder(int count) {
  Lines want;
  for (int i = 0; i < count; ++i) {
    want.push_back("a" + std::to_string(i));
    want.push_back("r" + std::to_string(i));
  }
  return want;
}

TEST(StepRunnerTest, LaterStepsEndingFirstAreStillReleasedInListOrder) {
  Journal journal;
  const std::thread::id caller = std::this_thread::get_id();
  // Step 0 ends only after step 1 has ended; step 2 only after step 3.
  const std::vector<IndependentStep> steps = {
      JournaledStep(&journal, 0, [&] { journal.WaitFor("e1"); }),
      JournaledStep(&journal, 1),
      JournaledStep(&journal, 2, [&] { journal.WaitFor("e3"); }),
      JournaledStep(&journal, 3),
  };
  // Two workers are the least that can finish: while one is held in step 0, the other must run
  // step 1. A single worker would wait for "e1" forever.
  RunSteps(steps, 2);

  EXPECT_EQ(journal.Only("ar"), AnnouncedAndReleasedInOrder(4));
  EXPECT_LT(journal.IndexOf("e1"), journal.IndexOf("e0"));
  EXPECT_LT(journal.IndexOf("e0"), journal.IndexOf("r0"));
  EXPECT_LT(journal.IndexOf("e1"), journal.IndexOf("r1"));
  for (const std::thread::id id : journal.ThreadsOf('a')) EXPECT_EQ(id, caller);
  for (const std::thread::id id : journal.ThreadsOf('r')) EXPECT_EQ(id, caller);
  for (const std::thread::id id : journal.ThreadsOf('s')) EXPECT_NE(id, caller);
}

TEST(StepRunnerTest, AtMostTheGivenNumberRunAtOnceAndThatManyDo) {
  for (const unsigned workers : {2u, 3u, 4u}) {
    const int total = 7;
    // The steps hold these locals by reference, which works because RunSteps returns only after
    // its threads are joined.
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
    int started = 0;
    int most = 0;
    std::vector<IndependentStep> steps;
    for (int i = 0; i < total; ++i) {
      steps.push_back({.run = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        ++started;
        most = std::max(most, ++running);
        changed.notify_all();
        // Stay until the limit is reached, or until no step is left to start.
        changed.wait(lock, [&] { return running == static_cast<int>(workers) || started == total; });
        // The count drops before other waiters get the lock, so a woken step may find the limit
        // gone and wait on. The next start restores it, and the seventh start lets all the rest
        // go.
        --running;
        return StepRelease();
      }});
    }
    RunSteps(steps, workers);
    EXPECT_EQ(started, total) << workers;
    // Equality checks both sides: the limit was never exceeded, and it was really reached.
    EXPECT_EQ(most, static_cast<int>(workers)) << workers;
  }
}

TEST(StepRunnerTest, OneWorkerRunsEverythingInPlaceOneStepAfterAnother) {
  Journal journal;
  std::vector<IndependentStep> steps;
  for (int i = 0; i < 3; ++i) steps.push_back(JournaledStep(&journal, i));
  RunSteps(steps, 1);
  EXPECT_EQ(journal.Only("aser"), (Lines{"a0", "s0", "e0", "r0", "a1", "s1", "e1", "r1", "a2", "s2", "e2", "r2"}));
  for (const char kind : {'a', 's', 'e', 'r'}) {
    for (const std::thread::id id : journal.ThreadsOf(kind)) EXPECT_EQ(id, std::this_thread::get_id());
  }
}

// The lines a list of steps reports, with `workers` at once. Step 3 fails
// and step 5 ends last of all; step 0 has nothing to release.
Lines ReportWith(unsigned workers) {
  // Only announcements and releases touch the report, and both run on the calling thread, so it
  // needs no lock.
  Lines report;
  Journal journal;
  std::vector<IndependentStep> steps;
  for (int i = 0; i < 8; ++i) {
    // Steps 0 and 4 announce "section 0" and "section 1"; the others have no announcement, which
    // the runner must accept.
    steps.push_back({.announce = i % 4 == 0 ? std::function<void()>([&report, i] {
                       report.push_back("section " + std::to_string(i / 4));
                     })
                                            : nullptr,
                     .run = [&journal, &report, i, workers]() -> StepRelease {
                       // With one worker, steps 6 and 7 could not start until step 5 had ended, so
                       // the wait is left out.
                       if (i == 5 && workers > 1) {
                         for (int later : {6, 7}) journal.WaitFor("e" + std::to_string(later));
                       }
                       journal.Add("e" + std::to_string(i));
                       if (i == 0) return nullptr;
                       const bool failed = i == 3;
                       return [&report, i, failed] {
                         report.push_back((failed ? "  Hiba: " : "  made ") + std::to_string(i));
                       };
                     }});
  }
  RunSteps(steps, workers);
  return report;
}

TEST(StepRunnerTest, TheReportIsTheSameWhateverTheNumberOfWorkers) {
  const Lines sequential = ReportWith(1);
  EXPECT_EQ(sequential, (Lines{"section 0", "  made 1", "  made 2", "  Hiba: 3", "section 1", "  made 4", "  made 5",
                               "  made 6", "  made 7"}));
  // Twenty workers exceed the eight steps, so the runner cuts them to eight.
  for (const unsigned workers : {2u, 3u, 4u, 8u, 20u}) EXPECT_EQ(ReportWith(workers), sequential) << workers;
}

TEST(StepRunnerTest, NoStepsAndOneStep) {
  // With no steps the worker count becomes 0, and the call must simply return.
  RunSteps({}, 4);
  Journal journal;
  RunSteps({JournaledStep(&journal, 0)}, 4);
  EXPECT_EQ(journal.Only("aser"), (Lines{"a0", "s0", "e0", "r0"}));
  EXPECT_EQ(journal.ThreadsOf('s').front(), std::this_thread::get_id());  // no thread for a single step
}

TEST(StepRunnerTest, LimitFollowsTheCoresWithinBounds) {
  // A core count of 0, which the standard library gives when it cannot tell, is raised to 1; 7 and
  // 64 are lowered to 6.
  const std::pair<unsigned, unsigned> cases[] = {{0, 1}, {1, 1}, {2, 2}, {4, 4}, {6, 6}, {7, 6}, {64, 6}};
  for (const auto& [cores, want] : cases) EXPECT_EQ(ParallelStepLimit(cores), want) << cores;
  EXPECT_GE(ParallelStepLimit(), 1u);
  EXPECT_LE(ParallelStepLimit(), kMaxParallelSteps);
}

}  // namespace
}  // namespace converter
