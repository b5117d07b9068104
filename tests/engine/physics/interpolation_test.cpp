#include <gtest/gtest.h>

#include <vector>

#include "engine/core/behaviour.hpp"
#include "engine/core/game_object.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

// Records where its object is in each physics step.
class StepProbe final : public Behaviour {
 public:
  std::vector<float> seen;

 protected:
  void FixedUpdate() override { seen.push_back(GetTransform().GetPosition().z); }
};

// A body gliding at 10 m/s without gravity, followed at 60 frames per second with 50 steps.
class Interpolation : public ::testing::Test {
 protected:
  Interpolation() : runtime_(Runtime::Settings{.simulatedClock = true, .frameTime = 1.f / 60.f}) {
    Time::SetFixedDeltaTime(0.02f);
    GameObject* object = GameObject::Create("Glider");
    body_ = object->AddComponent<Rigidbody>();
    body_->SetUseGravity(false);
    probe_ = object->AddComponent<StepProbe>();
    runtime_.Step();
    body_->SetVelocity({0, 0, 10});
  }
  float Shown() const { return body_->GetTransform().GetPosition().z; }

  Runtime runtime_;
  Rigidbody* body_ = nullptr;
  StepProbe* probe_ = nullptr;
};

TEST_F(Interpolation, TheShownPoseMovesEveryFrameOneStepBehind) {
  body_->SetInterpolation(RigidbodyInterpolation::Interpolate);
  runtime_.RunFrames(5);
  float last = Shown();
  for (int frame = 0; frame < 30; ++frame) {
    runtime_.Step();
    EXPECT_GT(Shown(), last + 0.1f) << frame;  // never a frame without motion
    last = Shown();
    const float stepTime = Time::FixedTime();
    const float share = (Time::ScaledTime() - stepTime) / 0.02f;
    const float lastStep = probe_->seen.back() + 10.f * 0.02f;  // where the last step put it
    EXPECT_NEAR(Shown(), lastStep - 10.f * 0.02f * (1.f - share), 1e-3f) << frame;
  }
}

TEST_F(Interpolation, StepsSeeThePhysicsPoseAndWithoutTheFlagFramesRepeat) {
  body_->SetInterpolation(RigidbodyInterpolation::Interpolate);
  runtime_.RunFrames(30);
  // Each step starts where the last one left the body: 0.2 m apart, whatever was shown between.
  for (std::size_t i = 5; i < probe_->seen.size(); ++i) {
    EXPECT_NEAR(probe_->seen[i] - probe_->seen[i - 1], 0.2f, 1e-3f) << i;
  }
  body_->SetInterpolation(RigidbodyInterpolation::None);
  runtime_.RunFrames(3);
  int still = 0;
  float last = Shown();
  for (int frame = 0; frame < 12; ++frame) {
    runtime_.Step();
    if (Shown() == last) ++still;
    last = Shown();
  }
  EXPECT_GT(still, 0);  // 60 frames over 50 steps: some frames show the same pose
}

TEST_F(Interpolation, ATeleportStillTakes) {
  body_->SetInterpolation(RigidbodyInterpolation::Interpolate);
  runtime_.RunFrames(10);
  body_->GetTransform().SetPosition({0, 0, 100});
  runtime_.RunFrames(3);
  EXPECT_GT(Shown(), 100.f);
  EXPECT_LT(Shown(), 101.f);
}

}  // namespace
}  // namespace vex
