/*
 * Runs jobs on pool workers and checks what reaches the main thread when they succeed, fail, are
 * cancelled or lose their last handle. Workers compute in real time while continuations are
 * delivered by stepping a Runtime, so the tests poll with StepUntil. Where the order of events
 * matters, atomic gates hold a worker inside its job until the main thread has acted. The last two
 * tests cover the generation counter, which filters stale results, and the completion flag, which
 * publishes a worker's writes.
 */
#include "engine/tasks/task_pool.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/tasks/completion_flag.hpp"
#include "engine/tasks/generation_counter.hpp"

namespace vex {
namespace {

using namespace std::chrono_literals;

// Steps frames until `done` holds; workers need real time, so each frame yields a little.
bool StepUntil(Runtime& runtime, const std::function<bool()>& done) {
  // With at least 1 ms of sleep per frame, a condition that never holds fails after 5000 frames,
  // some five seconds or more, instead of hanging. The check after the loop covers work finished
  // by the last frame.
  for (int frame = 0; frame < 5000; ++frame) {
    if (done()) return true;
    runtime.Step();
    std::this_thread::sleep_for(1ms);
  }
  return done();
}

// Keeps the text of Error messages only, so lines of other levels cannot disturb the counts. The
// sink points at this object until the destructor removes it.
struct LogCapture {
  LogCapture() {
    id = Log::AddSink([this](LogLevel level, std::string_view message) {
      if (level == LogLevel::Error) errors.emplace_back(message);
    });
  }
  ~LogCapture() { Log::RemoveSink(id); }
  int id;
  std::vector<std::string> errors;
};

TEST(TaskPool, DeliversTheValueToTheContinuationOnTheMainThread) {
  Runtime runtime;
  std::thread::id workerThread;
  auto task = TaskPool::Shared().Run([&](std::stop_token) {
    workerThread = std::this_thread::get_id();
    return 6 * 7;
  });
  int delivered = 0;
  bool continuedOnMain = false;
  task->Then([&](Task<int>& done) {
    delivered = *done.Result();
    continuedOnMain = MainThreadQueue::IsMainThread();
  });
  // The checks below read `delivered` straight away, so they rely on IsDone staying false until a
  // Step has run the continuation.
  ASSERT_TRUE(StepUntil(runtime, [&] { return task->IsDone(); }));
  EXPECT_EQ(task->Status(), TaskStatus::Succeeded);
  EXPECT_EQ(delivered, 42);
  EXPECT_TRUE(continuedOnMain);
  EXPECT_NE(workerThread, std::this_thread::get_id());
}

TEST(TaskPool, ACancelledTaskNeverDelivers) {
  Runtime runtime;
  // `started` proves the job is already running when Cancel is called, and `release` keeps it from
  // returning before that.
  std::atomic<bool> started{false};
  std::atomic<bool> release{false};
  std::atomic<bool> sawStop{false};
  auto task = TaskPool::Shared().Run([&](std::stop_token stop) {
    started = true;
    while (!release) std::this_thread::sleep_for(1ms);
    sawStop = stop.stop_requested();
    return 1;
  });
  bool continued = false;
  task->Then([&](Task<int>&) { continued = true; });
  while (!started) std::this_thread::sleep_for(1ms);
  task->Cancel();
  release = true;
  // No frame has been stepped since Cancel, so the cancelled state must show at once and not wait
  // for the worker.
  EXPECT_TRUE(task->IsDone());
  EXPECT_EQ(task->Status(), TaskStatus::Cancelled);
  // Gives the worker's late return value time to arrive, so that a continuation run by mistake
  // would be noticed, and lets the job record `sawStop`.
  for (int frame = 0; frame < 50; ++frame) {
    runtime.Step();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_FALSE(continued);
  EXPECT_EQ(task->Result(), nullptr);
  EXPECT_TRUE(sawStop);
}

TEST(TaskPool, AnOwnersCancellationSourceEndsEveryTaskStartedWithItsToken) {
  Runtime runtime;
  std::stop_source owner;
  std::atomic<bool> release{false};
  // One worker: the first job is running when the owner stops, the others have not started.
  TaskPool pool(1);
  std::vector<std::shared_ptr<Task<int>>> tasks;
  int continued = 0;
  for (int i = 0; i < 3; ++i) {
    // The jobs ignore the token they are handed, so a running one ends normally by returning `i`;
    // its task must still count as cancelled, with no result and no continuation.
    tasks.push_back(pool.Run(
        [&, i](std::stop_token) {
          while (!release) std::this_thread::sleep_for(1ms);
          return i;
        },
        owner.get_token()));
    tasks.back()->Then([&](Task<int>&) { ++continued; });
  }
  owner.request_stop();
  release = true;
  ASSERT_TRUE(StepUntil(runtime, [&] {
    return std::all_of(tasks.begin(), tasks.end(), [](auto& task) { return task->IsDone(); });
  }));
  EXPECT_EQ(continued, 0);
  for (auto& task : tasks) {
    EXPECT_EQ(task->Status(), TaskStatus::Cancelled);
    EXPECT_EQ(task->Result(), nullptr);
  }
}

TEST(TaskPool, AFailureReachesTheContinuationAndAnUnreadFailureIsLogged) {
  Runtime runtime;
  LogCapture log;
  // The return type is spelled out because a lambda that only throws would deduce void, while the
  // continuation takes a Task<int>.
  auto read =
      TaskPool::Shared().Run([](std::stop_token) -> int { throw std::runtime_error("disk full"); });
  std::string seen;
  read->Then([&](Task<int>& done) {
    if (done.Status() == TaskStatus::Failed) seen = done.Error();
  });
  auto ignored =
      TaskPool::Shared().Run([](std::stop_token) { throw std::runtime_error("mesh broken"); });
  ASSERT_TRUE(StepUntil(runtime, [&] { return read->IsDone() && ignored->IsDone(); }));
  EXPECT_EQ(seen, "disk full");
  // `ignored` has failed too, but its handle is still held and its error could yet be read.
  // Dropping the handle is what logs it.
  EXPECT_TRUE(log.errors.empty());
  ignored.reset();
  ASSERT_EQ(log.errors.size(), 1u);
  EXPECT_NE(log.errors[0].find("mesh broken"), std::string::npos);
}

TEST(TaskPool, AFailureAfterTheOwnerLetGoIsStillLogged) {
  Runtime runtime;
  LogCapture log;
  std::atomic<bool> release{false};
  auto task = TaskPool::Shared().Run([&](std::stop_token) {
    while (!release) std::this_thread::sleep_for(1ms);
    throw std::runtime_error("late failure");
  });
  // The job cannot throw before `release` is set, so no handle remains to read the error from, and
  // the wait watches the log instead.
  task.reset();
  release = true;
  ASSERT_TRUE(StepUntil(runtime, [&] { return !log.errors.empty(); }));
  EXPECT_NE(log.errors[0].find("late failure"), std::string::npos);
}

TEST(GenerationCounter, DropsResultsOfWorkStartedBeforeAReset) {
  Runtime runtime;
  GenerationCounter generation;
  std::vector<int> applied;
  auto first = TaskPool::Shared().Run([](std::stop_token) { return 1; });
  // The number is taken before Advance and copied into the continuation. When the result 1
  // arrives, its generation is no longer current and it is dropped; 2 carries the newer number and
  // is applied.
  const auto firstGeneration = generation.Current();
  first->Then([&, firstGeneration](Task<int>& done) {
    if (generation.IsCurrent(firstGeneration)) applied.push_back(*done.Result());
  });
  generation.Advance();
  auto second = TaskPool::Shared().Run([](std::stop_token) { return 2; });
  const auto secondGeneration = generation.Current();
  second->Then([&, secondGeneration](Task<int>& done) {
    if (generation.IsCurrent(secondGeneration)) applied.push_back(*done.Result());
  });
  ASSERT_TRUE(StepUntil(runtime, [&] { return first->IsDone() && second->IsDone(); }));
  EXPECT_EQ(applied, std::vector<int>{2});
}

TEST(CompletionFlag, PublishesAWorkersWritesToTheMainThread) {
  CompletionFlag flag;
  int written = 0;
  // `written` is a plain int, so reading it after the loop is sound only if Set and IsDone order
  // the two threads. The join comes after the read so that it cannot supply that ordering.
  std::thread worker([&] {
    written = 7;
    flag.Set();
  });
  while (!flag.IsDone()) std::this_thread::yield();
  EXPECT_EQ(written, 7);
  worker.join();
}

}  // namespace
}  // namespace vex
