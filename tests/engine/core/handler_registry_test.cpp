/*
 * Checks that handlers registered under a class name and a member name can be invoked by text on a
 * component, and that the random source repeats by seed and keeps to its ranges. Registration has
 * to come before Invoke, whose result tells whether a handler was found.
 */
#include "engine/core/handler_registry.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"

namespace vex {
namespace {

class HomeManager : public Behaviour {
 public:
  std::string mode;
  void SelectCareer() { mode = "career"; }
};

TEST(HandlerRegistry, ButtonsReachPublicHandlersByClassAndMemberName) {
  HandlerRegistry::Register<HomeManager>("HomeManager", "SelectCareer", &HomeManager::SelectCareer);
  HandlerRegistry::Register("HomeManager", "SelectMode",
                            [](Component& target, std::string_view mode) {
                              // The cast is unchecked, so it relies on the target being a
                              // HomeManager. The text is copied because a view does not own it.
                              static_cast<HomeManager&>(target).mode = std::string(mode);
                            });
  auto* home = GameObject::Create("home")->AddComponent<HomeManager>();

  EXPECT_TRUE(HandlerRegistry::Invoke(*home, "SelectCareer"));
  EXPECT_EQ(home->mode, "career");
  EXPECT_TRUE(HandlerRegistry::Invoke(*home, "SelectMode", "timed"));
  EXPECT_EQ(home->mode, "timed");
  EXPECT_FALSE(HandlerRegistry::Invoke(*home, "Nothing"))
      << "an unknown handler is reported, not called";
}

TEST(Random, OneSeedGivesOneSequenceWithinTheDocumentedRanges) {
  Random::Seed(42);
  int first[8];
  for (int& value : first) value = Random::Range(0, 3);
  Random::Seed(42);
  for (int value : first) EXPECT_EQ(Random::Range(0, 3), value);

  for (int i = 0; i < 1000; ++i) {
    // The upper bound is left out for whole numbers, so this gives 1, 2 or 3.
    const int lane = Random::Range(1, 4);
    EXPECT_GE(lane, 1);
    EXPECT_LT(lane, 4);
    const float t = Random::Value();
    EXPECT_GE(t, 0.f);
    EXPECT_LE(t, 1.f);
  }
  EXPECT_EQ(Random::Range(5, 5), 5) << "an empty range answers its start";
}

}  // namespace
}  // namespace vex
