/*
 * Drives an Animator on a simulated clock and checks which state plays, how far it has come, what
 * its parameters hold and when its IK handler is called. A fixture builds the runtime, one object
 * with an Animator and a two-state controller; the tests then play a state or set a value, run
 * frames of 1/8 s and read the result back. Expected normalised times are frames times 0.125 s,
 * times the speed, divided by the clip length.
 */
#include "engine/anim/animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator_controller.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// Wave is added first, which makes it the starting state. Each call builds a new controller, so
// two animators in one test share none.
std::shared_ptr<AnimatorController> DecorationController() {
  auto controller = std::make_shared<AnimatorController>("flag");
  controller->AddState({"Wave", {"flag_wave", 2.f, true}});
  controller->AddState({"Drop", {"flag_drop", 0.5f, false}});
  controller->AddParameter({"Speed", AnimatorController::ParameterType::Float, 1.f});
  controller->AddParameter({"Shift", AnimatorController::ParameterType::Trigger, 0.f});
  controller->AddParameter({"Reverse", AnimatorController::ParameterType::Bool, 0.f});
  return controller;
}

// Members initialise in declaration order, so the runtime exists before the object is created, and
// it is destroyed last. The animator is a plain pointer that the fixture does not delete.
struct AnimatorScene {
  Runtime runtime{Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f}};
  Animator* animator = GameObject::Create("flag")->AddComponent<Animator>();
  AnimatorScene() { animator->SetController(DecorationController()); }
};

TEST(AnimAnimator, StatesPlayByNameOrHashFromANormalisedTime) {
  AnimatorScene scene;
  EXPECT_TRUE(scene.animator->GetCurrentAnimatorStateInfo().IsName("Wave"))
      << "starts in the first";
  EXPECT_EQ(scene.animator->Controller()->AnimationClips().front().name, "flag_wave");
  // Starts a quarter in; four frames are 0.5 s of a 2 s clip, another quarter, giving 0.5.
  scene.animator->Play("Wave", 0, 0.25f);
  scene.runtime.RunFrames(4);
  AnimatorStateInfo info = scene.animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_FLOAT_EQ(info.length, 2.f);
  EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);

  // At double speed the same four frames cover 1 s, half the clip. The looping state reads 1 here,
  // not 0.
  scene.animator->SetSpeed(2.f);
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.f);

  // Eight frames at speed 2 are 2 s, four times the length of Drop, so the time must be held at 1.
  scene.animator->Play(Animator::StringToHash("Drop"));
  scene.runtime.RunFrames(8);
  info = scene.animator->GetCurrentAnimatorStateInfo();
  EXPECT_TRUE(info.IsName("Drop"));
  EXPECT_FLOAT_EQ(info.normalizedTime, 1.f) << "a clip that does not loop holds its end";

  scene.animator->Stop();
  scene.animator->Play("Wave", 0, 0.f);
  // Without this second stop, four frames at speed 2 would carry Wave to 0.5.
  scene.animator->Stop();
  scene.runtime.RunFrames(4);
  EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f) << "stopped";
}

TEST(AnimAnimator, UnscaledAnimatorsIgnoreTheTimeScale) {
  AnimatorScene scene;
  Animator* menu = GameObject::Create("menu figure")->AddComponent<Animator>();
  menu->SetController(DecorationController());
  menu->SetUpdateMode(AnimatorUpdateMode::UnscaledTime);
  Time::SetTimeScale(0.f);
  // One real second is half of the 2 s clip for the unscaled animator, and nothing for the scaled
  // one.
  scene.runtime.RunFrames(8);
  EXPECT_FLOAT_EQ(menu->GetCurrentAnimatorStateInfo().normalizedTime, 0.5f);
  EXPECT_FLOAT_EQ(scene.animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.f);
}

TEST(AnimAnimator, ParametersAndUnknownNames) {
  AnimatorScene scene;
  Animator& animator = *scene.animator;
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.f) << "the controller's default";
  animator.SetFloat("Speed", 0.3f);
  animator.SetTrigger("Shift");
  animator.SetBool("Reverse", true);
  EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 0.3f);
  EXPECT_TRUE(animator.GetTrigger("Shift"));
  EXPECT_TRUE(animator.GetBool("Reverse"));
  animator.ResetTrigger("Shift");
  EXPECT_FALSE(animator.GetTrigger("Shift"));

  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Two writes and a read of Steer give one line and Dance gives the other. The unknown parameter
  // is not created, so it reads 0 rather than 2.
  animator.SetFloat("Steer", 1.f);
  animator.SetFloat("Steer", 2.f);
  EXPECT_FLOAT_EQ(animator.GetFloat("Steer"), 0.f);
  animator.Play("Dance");
  // The sink writes to a local vector by reference, so it has to go before that vector does.
  Log::RemoveSink(sink);
  EXPECT_EQ(lines.size(), 2u) << "each unknown name is reported once";
  EXPECT_TRUE(animator.GetCurrentAnimatorStateInfo().IsName("Wave"))
      << "an unknown state changes nothing";
}

// Puts the hands on the steering wheel rim, as the driver figure does.
class Hands : public Behaviour, public AnimatorIkHandler {
 public:
  int passes = 0;
  void OnAnimatorIK(Animator& animator, int layer) override {
    ++passes;
    EXPECT_EQ(layer, 0);
    // The previous pass set this weight to 1. Reading 0 shows that weights are cleared before the
    // handler runs, so a handler must set them again in every pass.
    EXPECT_FLOAT_EQ(animator.GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f) << "fresh each pass";
    animator.SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.f);
    animator.SetIKPosition(AvatarIKGoal::LeftHand, {-0.2f, 1.f, 0.4f});
    // Out of range on purpose: the test below reads it back as 1.
    animator.SetIKRotationWeight(AvatarIKGoal::RightHand, 2.f);
    animator.SetIKRotation(AvatarIKGoal::RightHand, Quaternion::Euler(0, 0, 30));
    animator.SetIKHintPositionWeight(AvatarIKHint::LeftElbow, 0.5f);
    animator.SetIKHintPosition(AvatarIKHint::LeftElbow, {-0.4f, 0.8f, 0.f});
  }
};

TEST(AnimAnimator, TheIkPassAsksForGoalsEveryFrame) {
  AnimatorScene scene;
  Hands* hands = scene.animator->GetGameObject().AddComponent<Hands>();
  scene.runtime.Step();
  EXPECT_EQ(hands->passes, 0) << "the pass is off";
  scene.animator->SetIkPass(true);
  scene.runtime.RunFrames(2);
  EXPECT_EQ(hands->passes, 2);
  EXPECT_EQ(scene.animator->GetIKPosition(AvatarIKGoal::LeftHand), (Vector3{-0.2f, 1.f, 0.4f}));
  EXPECT_FLOAT_EQ(scene.animator->GetIKRotationWeight(AvatarIKGoal::RightHand), 1.f) << "clamped";
  EXPECT_FLOAT_EQ(scene.animator->GetIKHintPositionWeight(AvatarIKHint::LeftElbow), 0.5f);
  // With the handler disabled nobody sets the weight again, but it is still cleared, so the hand
  // lets go instead of keeping its last goal.
  hands->SetEnabled(false);
  scene.runtime.Step();
  EXPECT_EQ(hands->passes, 2);
  EXPECT_FLOAT_EQ(scene.animator->GetIKPositionWeight(AvatarIKGoal::LeftHand), 0.f);
}

}  // namespace
}  // namespace vex
