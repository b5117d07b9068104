/*
 * Exercises the presentation parts of a race one by one: sound fades, reflection zones, the view
 * camera, dials, the cockpit, the driver's hands and pointer input. A test builds the few objects
 * it needs, runs the runtime for a set time and reads public fields, transforms or callback
 * counters. Where a part is set up on activation, its object is switched off, filled in and
 * switched on again. Time scale 0 separates what goes on while the game is stopped from what has
 * to hold still.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/time/time.hpp"
#include "game/content/game_parts.hpp"
#include "game/race/common/physics_layers.hpp"
#include "game/race/presentation/audio_fade_hub.hpp"
#include "game/race/presentation/car_lighting.hpp"
#include "game/race/presentation/cockpit_animator.hpp"
#include "game/race/presentation/distance_lens_flare.hpp"
#include "game/race/presentation/driver_hands.hpp"
#include "game/race/presentation/gauge_needles.hpp"
#include "game/race/presentation/rising_edge.hpp"
#include "game/race/presentation/scene_components.hpp"
#include "game/race/presentation/view_camera.hpp"
#include "tests/game/race/car/car_fixture.hpp"

namespace vex {
namespace {

using Presentation = testing::CarTest;

TEST_F(Presentation, FadeEndsExactlyOnItsTargetEvenWhileTheGameIsStopped) {
  AudioFadeHub& hub = AudioFadeHub::GetOrCreate();
  hub.fade = 1.0f;
  // With game time stopped, the fade can advance only on unscaled time. It is still above 0 after
  // 0.3 s, although FadeTo was given 0.2, and has ended by 0.45 s.
  Time::SetTimeScale(0.0f);
  hub.FadeTo(0.0f, 0.2f);
  runtime.RunSeconds(0.3f);
  EXPECT_GT(hub.fade, 0.0f);
  runtime.RunSeconds(0.15f);
  EXPECT_EQ(hub.fade, 0.0f);
}

TEST_F(Presentation, ANewFadeReplacesTheRunningOneWithoutItsEnd) {
  AudioFadeHub& hub = AudioFadeHub::GetOrCreate();
  hub.FadeTo(1.0f, 2.0f);
  runtime.RunSeconds(0.5f);
  hub.FadeTo(0.3f, 0.2f);
  // Runs well past the 2 s of the first fade. If that one were still alive, it would pull the
  // value on towards 1.
  runtime.RunSeconds(3.0f);
  EXPECT_EQ(hub.fade, 0.3f);
}

// Stays active whatever it is told, so that calls counts the hub's refreshes and nothing else.
struct CountingListener : LateRefreshListener {
  void LateRefresh() override { ++calls; }
  bool IsListenerActive() const override { return true; }
  void SetListenerActive(bool) override {}
  int calls = 0;
};

TEST_F(Presentation, ListenersAreCalledOncePerFrameAndLeaveWithTheirOwner) {
  AudioFadeHub& hub = AudioFadeHub::GetOrCreate();
  CountingListener listener;
  hub.Register(listener);
  // Registering the same listener twice must not double its calls.
  hub.Register(listener);
  runtime.Step();
  EXPECT_EQ(listener.calls, 1);

  GameObject* flareObject = GameObject::Create("flare");
  flareObject->AddComponent<LensFlare>();
  flareObject->AddComponent<DistanceLensFlare>();
  runtime.Step();
  // The second listener is the DistanceLensFlare, which registered itself with the hub.
  EXPECT_EQ(hub.ListenerCount(), 2u);
  Object::DestroyImmediate(flareObject);
  // The entry is gone straight after the destruction, without waiting for a step.
  EXPECT_EQ(hub.ListenerCount(), 1u);
  runtime.Step();  // nothing left that points at the destroyed flare
  // Three steps have run since the start, with one call in each.
  EXPECT_EQ(listener.calls, 3);
}

TEST_F(Presentation, ReflectionZonesLeaveTheTableWhenDestroyedAndCarsPickUpTheirCubemap) {
  RegisterGameParts();
  GameObject* zoneObject = GameObject::Create("zone");
  zoneObject->SetLayer(PhysicsLayers::kReflectionProbeIndex);
  // The zone's box is 1 m high, so it spans 4.5 to 5.5 m above the origin, where the car is
  // created.
  zoneObject->GetTransform().SetPosition(Vector3(0, 5, 0));
  zoneObject->AddComponent<BoxCollider>()->SetSize(Vector3(20, 1, 20));
  auto* zone = zoneObject->AddComponent<ReflectionZone>();
  const auto cubemap = std::make_shared<Cubemap>("sky", 32);
  zone->overrideCubemap = cubemap;
  // The zone is in the table as soon as the component is added, before any step.
  EXPECT_EQ(ReflectionZone::RegisteredCount(), 1u);

  GameObject* car = GameObject::Create("car");
  car->SetActive(false);
  auto* lighting = car->AddComponent<CarLighting>();
  car->SetActive(true);
  runtime.Step();
  EXPECT_EQ(lighting->CurrentZone(), zone);
  EXPECT_EQ(lighting->appliedCubemap, cubemap);

  Object::DestroyImmediate(zoneObject);
  EXPECT_EQ(ReflectionZone::RegisteredCount(), 0u);
  // Twelve frames leave time for a new probe, which has to clear the reference to the destroyed
  // zone.
  for (int i = 0; i < 12; ++i) runtime.Step();  // a probe after the zone went finds nothing
  EXPECT_EQ(lighting->CurrentZone(), nullptr);
}

TEST_F(Presentation, ViewCameraTurnsTheShortWayAndHoldsStillWhileTheGameIsStopped) {
  // A turn of 190 degrees becomes 190 - 360 = -170, and one from 350 to 10 becomes -340 + 360 =
  // 20, across the zero mark.
  EXPECT_FLOAT_EQ(ViewCamera::YawStep(0.0f, 190.0f), -170.0f);
  EXPECT_FLOAT_EQ(ViewCamera::YawStep(350.0f, 10.0f), 20.0f);

  GameObject* targetObject = GameObject::Create("target");
  GameObject* interior = GameObject::Create("interior");
  GameObject* cameraObject = GameObject::Create("camera");
  auto* camera = cameraObject->AddComponent<ViewCamera>();
  camera->SetViewTargets(&targetObject->GetTransform(), &interior->GetTransform(), nullptr);
  camera->SetViewMode(ViewMode::Exterior);
  targetObject->GetTransform().SetEulerAngles(Vector3(0, 90, 0));
  runtime.RunFrames(120);
  // A target standing still: the camera swings behind its heading.
  const Vector3 behind = cameraObject->GetTransform().GetPosition();
  // Turned by 90 degrees about the vertical axis, the target faces +x, so a camera 10 m behind and
  // 5 m above it ends near x = -10, y = 5.
  EXPECT_NEAR(behind.x, -10.0f, 0.2f);
  EXPECT_NEAR(behind.y, 5.0f, 0.1f);

  Time::SetTimeScale(0.0f);
  // The target jumps 50 m while time stands still. The camera must not move at all, hence the
  // exact comparison.
  targetObject->GetTransform().SetPosition(Vector3(0, 0, 50));
  runtime.RunFrames(10);
  EXPECT_EQ(cameraObject->GetTransform().GetPosition(), behind);
  Time::SetTimeScale(1.0f);
  runtime.RunFrames(5);
  const Vector3 after = cameraObject->GetTransform().GetPosition();
  // Frames of zero length are where a speed taken as way divided by time would become infinite or
  // undefined, and smoothing would carry that on after the restart.
  EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
  EXPECT_TRUE(std::isfinite(camera->smoothedVelocity.x));
}

TEST_F(Presentation, DialNeedleFollowsItsThreeSegments) {
  GameObject* dial = GameObject::Create("dial");
  auto* needle = dial->AddComponent<DialNeedle>();
  struct Case {
    float value;
    float angle;
  };
  // The value 65 lies halfway between 50 and 80, so its angle lies halfway between 180 and 200.
  // Beyond the end of the scale the needle stops: 105 and 120 both give 300.
  for (const Case& c : {Case{0, 135}, Case{50, 180}, Case{65, 190}, Case{80, 200}, Case{105, 300},
                        Case{120, 300}}) {
    runtime.Step();  // one frame lets the needle move up to 150 units
    needle->SetValue(c.value);
    // Uses the value the needle has reached, not the one asked for. The largest jump in the table
    // is 50, well within one frame's move.
    EXPECT_NEAR(needle->AngleOf(needle->value), c.angle, 1e-3f) << c.value;
  }
}

TEST_F(Presentation, DialNeedleWithAFlatSegmentUsesSlopeOneAndStaysFinite) {
  // The unary plus turns both lambdas into plain function pointers; without it their types differ
  // and the list cannot be deduced. The first makes the lowest segment empty and the second the
  // highest, so a slope taken over its width would divide by zero.
  for (auto setUp : {+[](DialNeedle& n) { n.firstBreak = n.minValue; },
                     +[](DialNeedle& n) { n.maxValue = n.secondBreak; }}) {
    GameObject* dial = GameObject::Create("dial");
    dial->SetActive(false);
    auto* needle = dial->AddComponent<DialNeedle>();
    setUp(*needle);
    // The breaks have to be changed before this line, as the slopes are read right after it
    // without a step.
    dial->SetActive(true);
    EXPECT_EQ(needle->slope1, 1.0f);
    EXPECT_EQ(needle->slope3, 1.0f);
    needle->SetValue(needle->maxValue);
    EXPECT_TRUE(std::isfinite(needle->AngleOf(needle->value)));
  }
}

TEST_F(Presentation, SteeringWheelTurnsFortySevenDegreesAndNotWhileDisabled) {
  GameObject* car = GameObject::Create("car");
  GameObject* wheel = GameObject::Create("wheel", &car->GetTransform());
  car->SetActive(false);
  auto* cockpit = car->AddComponent<CockpitAnimator>();
  cockpit->steeringWheel = Ref<GameObject>(wheel);
  car->SetActive(true);
  for (float steer : {1.0f, -1.0f}) {
    cockpit->SteerWheel(steer);
    runtime.Step();
    float angle = wheel->GetTransform().GetLocalEulerAngles().z;
    // Euler angles are read here as 0 to 360, so a turn of -47 arrives as 313 and is brought back
    // below zero.
    if (angle > 180.0f) angle -= 360.0f;
    EXPECT_NEAR(angle, 47.0f * steer, 0.01f);
  }
  cockpit->SetEnabled(false);
  // This input must be dropped, not kept for later: after the animator is enabled again the wheel
  // still shows the -47 degrees of the last loop pass.
  cockpit->SteerWheel(0.5f);
  cockpit->SetEnabled(true);
  runtime.Step();
  EXPECT_NEAR(wheel->GetTransform().GetLocalEulerAngles().z, 360.0f - 47.0f, 0.01f);
}

// Sets up a driver whose hand starts as a child of the steering anchor, with the lever and the
// handbrake at other places so that there is a way to travel. The figure hides itself on its first
// run and has to be switched on again before a test can move the hand.
class HandsTest : public Presentation {
 protected:
  void SetUp() override {
    Presentation::SetUp();
    GameObject* figure = GameObject::Create("driver");
    figure->SetActive(false);
    hands = figure->AddComponent<DriverHands>();
    for (auto* anchor : {&hands->steeringParent, &hands->gearParent, &hands->handbrakeParent}) {
      *anchor = Ref<Transform>(&GameObject::Create("anchor")->GetTransform());
    }
    hands->gearParent->SetPosition(Vector3(0.4f, -0.2f, 0.1f));
    hands->handbrakeParent->SetPosition(Vector3(0.3f, -0.4f, -0.2f));
    GameObject* target = GameObject::Create("hand", hands->steeringParent.Get());
    hands->rightHandTarget = Ref<Transform>(&target->GetTransform());
    figure->SetActive(true);
    runtime.Step();  // hides itself on its first run
    figure->SetActive(true);
  }
  DriverHands* hands = nullptr;
};

TEST_F(HandsTest, GearRequestsMoveTheHandAndASecondOneOnTheLeverHoldsIt) {
  int reached = 0;
  hands->RequestGearShift(3, [&] { ++reached; });
  EXPECT_EQ(hands->state, HandState::GOING_TO_GEAR);
  hands->RequestGearShift(4, [&] { reached += 100; });  // ignored while on the way
  // The second request loses its callback, yet its gear is remembered.
  EXPECT_EQ(hands->lastGear, 4);
  runtime.RunSeconds(0.5f);
  EXPECT_EQ(hands->state, HandState::ON_GEAR);
  EXPECT_EQ(reached, 1);
  hands->RequestGearShift(5, [&] { ++reached; });
  // With the hand already on the lever the callback runs within the request, without a step. A
  // total of 2 also shows that the ignored request never added its 100.
  EXPECT_EQ(reached, 2);
  // Long enough for a hand after a single shift to be back on the wheel, as the next test shows;
  // the second request keeps it on the lever.
  runtime.RunSeconds(2.0f);
  EXPECT_EQ(hands->state, HandState::ON_GEAR);
}

TEST_F(HandsTest, TheHandGoesBackToTheWheelHalfASecondAfterAShift) {
  hands->RequestGearShift(3, nullptr);
  runtime.RunSeconds(0.5f);
  ASSERT_EQ(hands->state, HandState::ON_GEAR);
  // Covers the wait of half a second and the way back. The null callback given above is allowed.
  runtime.RunSeconds(1.2f);
  EXPECT_EQ(hands->state, HandState::ON_STEERING);
}

TEST_F(HandsTest, HandbrakeReleaseOnlyActsWhenTheHandIsOnIt) {
  // The hand is on the wheel, so letting go of the handbrake starts no movement.
  hands->RequestHandbrake(false, nullptr);
  EXPECT_EQ(hands->state, HandState::ON_STEERING);
  bool reached = false;
  hands->RequestHandbrake(true, [&] { reached = true; });
  runtime.RunSeconds(0.4f);
  EXPECT_TRUE(reached);
  EXPECT_TRUE(hands->IsHandOnHandbrake());
  hands->RequestGearShift(2, nullptr);  // from the handbrake to the lever
  EXPECT_EQ(hands->state, HandState::GOING_TO_GEAR);
}

TEST_F(Presentation, SmallRulesOfTheSceneComponents) {
  RisingEdge edge;
  std::vector<bool> answers;
  // The first true counts as an edge because the helper starts from false; a value that stays true
  // gives no second one.
  for (bool v : {true, true, false, true}) answers.push_back(edge.Update(v));
  EXPECT_EQ(answers, (std::vector<bool>{true, false, false, true}));
  // Distances are squared: 100 is 10 m and 14400 is 120 m. At 65 m the share is (4225 - 100) /
  // 14300, about 0.288, and 0.025 + 0.288 × 0.175 gives 0.0755.
  EXPECT_NEAR(DistanceAlphaFade::AlphaAt(65.0f * 65.0f, 100.0f, 14400.0f, 0.025f, 0.2f), 0.0755f,
              1e-4f);
}

TEST_F(Presentation, RollWatchdogFiresOnceAfterTheSixthCheckBeyondTheLimit) {
  GameObject* car = GameObject::Create("car");
  auto* host = car->AddComponent<SceneTag>();
  car->GetTransform().SetEulerAngles(Vector3(0, 0, 100));
  int fired = 0;
  // The car lies at 100 degrees of roll, past the limit of 60, from the beginning. Nothing fires
  // by 0.95 s, one call has come by 1.25 s, and staying on its side for 2 s more adds none.
  RollWatchdog watchdog(*host, &car->GetTransform(), 1.0f, 60.0f, [&] { ++fired; });
  runtime.RunSeconds(0.95f);
  EXPECT_EQ(fired, 0);
  runtime.RunSeconds(0.3f);
  EXPECT_EQ(fired, 1);
  runtime.RunSeconds(2.0f);
  EXPECT_EQ(fired, 1);
}

TEST_F(Presentation, PointerPumpFeedsTouchesAndIgnoresTheMouseMeanwhile) {
  GameObject::Create("pump")->AddComponent<PointerInputPump>();
  // A touch and a mouse button go down in the same frame, and only the touch may be counted.
  InputFeed::TouchDown(1, Vector2(10, 20));
  InputFeed::SetMouseButton(0, true);
  runtime.Step();
  EXPECT_EQ(GestureKit::Count(GestureKit::Entry::TouchDown), 1);
  EXPECT_EQ(GestureKit::Count(GestureKit::Entry::FirstButtonDown), 0);
  InputFeed::TouchUp(1, Vector2(10, 20));
  runtime.Step();
  EXPECT_EQ(GestureKit::Count(GestureKit::Entry::TouchUp), 1);
}

}  // namespace
}  // namespace vex
