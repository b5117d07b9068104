#include "game/race/run/world_bend_animator.hpp"

#include <gtest/gtest.h>

#include "engine/core/game_object.hpp"
#include "engine/core/text_table.hpp"
#include "engine/render/shader.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"
#include "game/content/game_parts.hpp"
#include "game/race/common/race_texts.hpp"

namespace vex {
namespace {

float Horizontal() {
  return Shader::GetGlobalFloat(Texts::Get(RaceTexts::kBendHorizontal));
}
float Vertical() {
  return Shader::GetGlobalFloat(Texts::Get(RaceTexts::kBendVertical));
}

// The bends swing through their legs of one second each, stand still while the run is halted,
// and go back to straight when the animator goes with its scene.
TEST(WorldBendAnimatorTest, TheBendsSwingStandStillWhileHaltedAndStraightenAtTheEnd) {
  RegisterGameParts();
  Time::SetTimeScale(1.f);
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.02f}};
  GameObject* bend = GameObject::Create("WorldBend");
  auto* animator = bend->AddComponent<WorldBendAnimator>();
  runtime.Step();
  EXPECT_EQ(Horizontal(), 0.f) << "the first frame picks the targets without moving";
  runtime.RunFrames(25);  // half of the first leg
  EXPECT_NEAR(Horizontal(), 1.5f, 0.1f);
  EXPECT_NEAR(Vertical(), 0.001f, 1e-4f);
  EXPECT_EQ(animator->HorizontalBend(), Horizontal());

  WorldBendAnimator::RunHalted() = true;
  const float held = Horizontal();
  runtime.RunFrames(20);
  EXPECT_EQ(Horizontal(), held);
  WorldBendAnimator::RunHalted() = false;
  runtime.RunFrames(5);
  EXPECT_GT(Horizontal(), held) << "the leg goes on from where it stood";

  Object::Destroy(bend);
  runtime.Step();
  EXPECT_EQ(Horizontal(), 0.f);
  EXPECT_EQ(Vertical(), 0.f);
}

}  // namespace
}  // namespace vex
