/*
 * Steps a runtime twice to show that systems run by ascending Order, and that one created in the
 * middle of a walk waits for the next walk.
 */
#include "engine/core/engine_system.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/runtime.hpp"

namespace vex {
namespace {

std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

struct Late final : EngineSystem {
  int Order() const override { return 5; }
  void OnFrameBegin() override { Calls().push_back("late"); }
};

// Creates a system that runs before it, in the middle of a walk.
struct Early final : EngineSystem {
  int Order() const override { return 1; }
  void OnFrameBegin() override {
    Calls().push_back("early");
    // Runs on each walk, yet Late is created just the first time.
    EngineSystems::Get<Late>();
  }
};

struct First final : EngineSystem {
  int Order() const override { return -1; }
  void OnFrameBegin() override { Calls().push_back("first"); }
};

TEST(EngineSystems, RunInOrderAndASystemMadeDuringAWalkJoinsTheNextOne) {
  Runtime runtime;
  EngineSystems::Get<Early>();
  runtime.Step();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"early"}));
  EngineSystems::Get<First>();
  runtime.Step();
  // The log is not cleared between steps: "early" comes from the first, then orders -1, 1 and 5
  // from the second.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"early", "first", "early", "late"}));
}

}  // namespace
}  // namespace vex
