/*
 * Posts callbacks from a worker and from the main thread, then steps a Runtime to see in which
 * frame, on which thread and in what order they run. Each test attaches the queue before it posts.
 */
#include "engine/tasks/main_thread_queue.hpp"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

TEST(MainThreadQueue, RunsPostsFromWorkersOnTheMainThreadInPostOrderOncePerFrame) {
  MainThreadQueue::Attach();
  Runtime runtime;
  std::vector<int> order;
  std::vector<bool> onMain;
  std::thread worker([&] {
    for (int i = 0; i < 5; ++i) {
      // `i` is copied because the callback runs after the loop has ended; the vectors are shared
      // by reference and outlive the step.
      MainThreadQueue::Post([&, i] {
        order.push_back(i);
        onMain.push_back(MainThreadQueue::IsMainThread());
      });
    }
  });
  // Joining first means the five posts are already queued, so the empty `order` does not depend on
  // timing.
  worker.join();
  EXPECT_TRUE(order.empty()) << "nothing runs before the frame drains the queue";
  runtime.Step();
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(onMain, std::vector<bool>(5, true));
}

TEST(MainThreadQueue, APostFromACallbackWaitsForTheNextFrameAndAThrowingCallbackSpoilsNothing) {
  MainThreadQueue::Attach();
  Runtime runtime;
  int later = 0;
  bool afterFailure = false;
  // The inner post happens during the first Step, so `later` is 0 after that frame and 1 after the
  // next.
  MainThreadQueue::Post([&] { MainThreadQueue::Post([&] { ++later; }); });
  MainThreadQueue::Post([] { throw std::runtime_error("broken callback"); });
  MainThreadQueue::Post([&] { afterFailure = true; });
  runtime.Step();
  EXPECT_TRUE(afterFailure);
  EXPECT_EQ(later, 0);
  runtime.Step();
  EXPECT_EQ(later, 1);
}

}  // namespace
}  // namespace vex
