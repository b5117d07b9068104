/*
 * Queues callbacks with different delays and checks that those due run in the order they were
 * added, and that one which throws is dropped without stopping the rest.
 */
#include "engine/services/service_timers.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

TEST(ServiceTimers, AnswersRunInOrderOnceDueAndAFailingOneSpoilsNoOther) {
  Runtime runtime{Runtime::Settings{true, 0.1f}};
  std::vector<std::string> ran;
  ServiceTimers::After(0.25f, [&] { ran.push_back("late"); });
  ServiceTimers::After(0.f, [&] { ran.push_back("first"); });
  ServiceTimers::After(0.f, [] { throw std::runtime_error("callback broke"); });
  ServiceTimers::After(0.f, [&] { ran.push_back("after the failure"); });
  runtime.Step();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the failure"}));
  // The 0.25 second callback was not due in the first step but must have run by the fourth.
  runtime.RunFrames(3);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "after the failure", "late"}));
  EXPECT_EQ(ServiceTimers::Instance().PendingCount(), 0u);
}

}  // namespace
}  // namespace vex
