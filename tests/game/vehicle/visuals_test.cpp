/*
 * Checks that the parts a player sees on a car, from dashboard needles, dome light and steering
 * wheel to blur discs and wheel followers, match the car's state. The cockpit tests use the demo
 * car and its ready-made dashboard; the wheel tests build a scripted car without a powertrain and
 * write spin straight to its physics wheels. Parts are attached first, a step lets them set
 * themselves up, and then the test changes the state and compares poses. Two tests leave out
 * something a part needs and expect a single log message however many frames pass.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/life_cycle.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/ui/text.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle/visuals/dashboard.hpp"
#include "game/vehicle/visuals/wheel_blur.hpp"
#include "game/vehicle/visuals/wheel_follower.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;

// Comparing by the one angle between two rotations lets a single tolerance cover all axes.
float DegreesBetween(const Quaternion& a, const Quaternion& b) {
  return Quaternion::Angle(a, b);
}

class Cockpit : public testing::DemoCarTest {
 protected:
  TORV_Dashboard& Dashboard() { return *car_->OtherAddons()->GetDashboard(); }
};

// The steering wheel eases to three times the steer angle about its chosen axis (negated); an
// axis that is none of the three eases it back to no rotation at all.
TEST_F(Cockpit, TheSteeringWheelTurnsWithTheSteering) {
  Step();
  Transform& wheel = *Dashboard().steeringWheel;
  // Read before any steer is commanded, since the expected rotations below are built on this pose.
  const Quaternion rest = wheel.GetLocalRotation();
  using Axis = TORV_Dashboard::SteeringWheelAxis;
  // The invalid axis comes last, when the wheel is already turned, so easing back to no rotation
  // is a change the test can see.
  struct Case {
    Axis axis;
    Vector3 about;
  } cases[] = {{Axis::XAxis, Vector3::Left()},
               {Axis::YAxis, Vector3::Down()},
               {Axis::ZAxis, Vector3::Back()},
               {static_cast<Axis>(3), Vector3::Zero()}};
  record_->steerInput = 0.6f;
  for (const Case& c : cases) {
    Dashboard().steeringWheelRotateAxis = c.axis;
    Drive(2.f);
    const float angle = car_->steerAngle * 3.f;
    // Guards the comparison below: with so large an angle, a wheel that never turned could not
    // pass the 0.5° tolerance.
    ASSERT_GT(std::abs(angle), 20.f);
    // The invalid axis ends at identity, not at the rest pose, so whatever tilt the wheel had at
    // rest is lost as well.
    const Quaternion expected = c.about == Vector3::Zero()
                                    ? Quaternion::Identity()
                                    : rest * Quaternion::AngleAxis(angle, c.about);
    EXPECT_LT(DegreesBetween(wheel.GetLocalRotation(), expected), 0.5f) << static_cast<int>(c.axis);
  }
}

TEST_F(Cockpit, NeedlesAndReadOutsShowEngineAndRoadSpeed) {
  GameObject* readOut = GameObject::Create("Speed Read-out");
  Dashboard().speedDial.text = readOut->AddComponent<Text>();
  Step();
  TORV_Engine& engine = *car_->Engine();
  // Without the override the engine would work out its own speed and replace the 7000 set next.
  engine.overrideEngineRPM = true;
  engine.engineRPM = 7000.f;
  // The car rolls backwards, so the dial and the read-out must show the size of the speed, not its
  // sign.
  car_->RigidBody()->SetVelocity({0.f, 0.f, -20.f / 3.6f});
  Step();
  // The needle turns one degree per 20 rpm, backwards about the forward axis: 7000 / 20 = 350.
  const Transform& rev = Dashboard().rpmDial.dial->GetTransform();
  EXPECT_LT(
      DegreesBetween(rev.GetLocalRotation(), Dashboard().rpmDial.defaultRotation *
                                                 Quaternion::AngleAxis(-350.f, Vector3::Forward())),
      0.01f);
  // Taken from the car rather than assumed to be 20, because the step may change the speed
  // slightly while the needle is held to 0.01°. The road needle turns one degree per km/h.
  const float speed = std::abs(car_->speed);
  EXPECT_NEAR(speed, 20.f, 1.f);
  const Transform& road = Dashboard().speedDial.dial->GetTransform();
  EXPECT_LT(DegreesBetween(road.GetLocalRotation(),
                           Dashboard().speedDial.defaultRotation *
                               Quaternion::AngleAxis(-speed, Vector3::Forward())),
            0.01f);
  EXPECT_EQ(readOut->GetComponent<Text>()->GetText(), fmt::format("{:.0f}", speed));
}

TEST_F(Cockpit, TheDomeLightComesOnWithTheLowBeamsAtOnce) {
  Step();
  const Light& dome = *Dashboard().interiorLights.front().lightSource;
  car_->Lights()->lowBeamHeadLightsOn = true;
  Step();
  // One step reaches the full value exactly, so the lamp does not fade in, nor out below.
  EXPECT_EQ(dome.Intensity(), 0.5f);
  car_->Lights()->lowBeamHeadLightsOn = false;
  Step();
  EXPECT_EQ(dome.Intensity(), 0.f);
}

// A scripted car whose wheels spin and steer as the test says.
class WheelVisuals : public testing::VehicleTest {
 protected:
  void SetUp() override {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
  }
  ScriptedCar rig_;
};

// One disc per wheel on the blur's own object, whose blur amount eases toward |rpm| / 2000 at
// frame time × 20 of the gap per frame, and shows as the disc's opacity.
TEST_F(WheelVisuals, TheBlurGrowsWithTheWheelsSpeed) {
  TORV_WheelBlur* blur = nullptr;
  GameObject* other = nullptr;
  {
    // The scope closes before the first step, so the container, its other part and the blur are
    // all in place when the blur first runs.
    LifeCycle::ConstructionScope building;
    auto* addons = ScriptedCar::Child<TORV_OtherAddons>(rig_.car->GetGameObject(), "Addons");
    other = GameObject::Create("Other Part", &addons->GetTransform());
    // The blur shares the container's object with the container's other parts.
    blur = addons->GetGameObject().AddComponent<TORV_WheelBlur>();
  }
  Step();
  ASSERT_EQ(blur->wheels.size(), 4u);
  EXPECT_EQ(blur->GetTransform().ChildCount(), 5u) << "four discs and the other part";
  ASSERT_NE(other, nullptr);
  // A raw pointer stays non-null after its object is destroyed, so the check above cannot show
  // that the part survived; the Ref can.
  EXPECT_TRUE(Ref<GameObject>(other)) << "the other part is kept";
  // The cases build on each other, each starting where the last settled. At 0.4 of the gap per
  // frame, the first goes from 0 to 0.4 on its way to 1; the second from 1 to 0.4 × 2 + 0.6 × 1 =
  // 1.4; the third from 2 to 0.6 × 2 = 1.2. Reordering them changes the middle column.
  struct Case {
    float rpm;
    float afterOneFrame, settled;
  } cases[] = {{2000.f, 0.4f, 1.f}, {-4000.f, 0.4f * 2.f + 0.6f * 1.f, 2.f}, {0.f, 1.2f, 0.f}};
  for (const Case& c : cases) {
    for (ScriptedWheel* wheel : rig_.physics) wheel->rpm = c.rpm;
    Step();
    EXPECT_NEAR(blur->blurAmounts[0], c.afterOneFrame, 1e-3f) << c.rpm;
    // A second is 50 frames of 0.02 s, and 0.6 to the power 50 leaves practically nothing of the
    // gap.
    RunSeconds(1.f);
    EXPECT_NEAR(blur->blurAmounts[0], c.settled, 1e-3f) << c.rpm;
    const Material& disc = *blur->wheels[0].blurredWheel->GetMaterial();
    // The amount reaches the material unclamped: at −4000 rpm the opacity is 2.
    EXPECT_NEAR(disc.GetFloat("_Opacity"), c.settled, 1e-3f);
  }
  // The discs sit on the wheel models, pushed outwards on both sides, at the blur's scale.
  for (const TORV_WheelBlur::Wheel& wheel : blur->wheels) {
    const Transform& disc = wheel.blurredWheel->GetTransform();
    const Vector3 model = wheel.wheelCollider->wheelModel->GetPosition();
    // The outward offset sits on the disc's parent, so that is the position to compare. Absolute x
    // values make one check serve both sides: a model at −0.8 needs its disc at −0.9.
    const Vector3 place = disc.GetParent()->GetPosition();
    EXPECT_NEAR(std::abs(place.x) - std::abs(model.x), 0.1f, 1e-4f);
    EXPECT_NEAR(place.z, model.z, 1e-4f);
    EXPECT_EQ(disc.GetLocalScale(), (Vector3{0.06f, 0.06f, 0.06f}));
  }
}

TEST_F(WheelVisuals, WithoutADiscTemplateTheBlurIsToldOnceAndLeavesTheWheelsBare) {
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  // Cleared before the blur is created, so it never finds a template.
  Settings().wheelBlur.clear();
  TORV_WheelBlur* blur = nullptr;
  {
    LifeCycle::ConstructionScope building;
    auto* addons = ScriptedCar::Child<TORV_OtherAddons>(rig_.car->GetGameObject(), "Addons");
    // Here the blur has an object of its own, so a child count of 0 means that no disc was made.
    blur = ScriptedCar::Child<TORV_WheelBlur>(addons->GetGameObject(), "Blur");
  }
  for (ScriptedWheel* wheel : rig_.physics) wheel->rpm = 1000.f;
  RunSeconds(0.5f);
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_EQ(blur->wheels.size(), 4u);
  EXPECT_EQ(blur->GetTransform().ChildCount(), 0u);
}

// A part on each front wheel follows its place, half the suspension travel up, its steering and
// its camber (mirrored on the left), but not its spin.
TEST_F(WheelVisuals, AFollowerFollowsTheWheelButNotItsSpin) {
  std::vector<TORV_WheelFollower*> followers;
  {
    LifeCycle::ConstructionScope building;
    for (int i : {0, 1}) {
      GameObject* part = GameObject::Create("Guard " + std::to_string(i));
      part->GetTransform().SetPosition(rig_.wheels[i]->GetTransform().GetPosition() +
                                       Vector3{0.f, 0.3f, 0.f});
      auto* follower = part->AddComponent<TORV_WheelFollower>();
      follower->followedWheel = rig_.wheels[i];
      followers.push_back(follower);
    }
  }
  // The follower takes its rest pose while the wheels are still straight; camber and steer come
  // only afterwards.
  Step();
  for (int i : {0, 1}) {
    rig_.wheels[i]->camber = 5.f;
    rig_.physics[i]->rpm = 800.f;
  }
  auto record = std::make_shared<TORV_Inputs>();
  record->steerInput = 0.5f;
  for (int frame = 0; frame < 50; ++frame) {
    rig_.input->OverrideInputs(record);
    Step();
  }
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    const TORV_WheelFollower& follower = *followers[static_cast<std::size_t>(i)];
    const Transform& pivot = follower.followerPivot->GetTransform();
    // Wheel 0 is the left one, so its 5° of camber is expected as −5°. The 800 rpm appears nowhere
    // in the expected rotation.
    const float side = i == 0 ? -1.f : 1.f;
    const Quaternion expected =
        follower.restRotation *
        Quaternion::Euler(0.f, rig_.physics[i]->GetSteerAngle(), side * 5.f);
    EXPECT_LT(DegreesBetween(pivot.GetLocalRotation(), expected), 0.01f);
    // Both points are taken into the space of the pivot's parent, so the height is measured along
    // that parent's own up axis even if the car pitches or rolls.
    const Vector3 up =
        pivot.GetParent()->InverseTransformPoint(pivot.GetPosition()) -
        pivot.GetParent()->InverseTransformPoint(rig_.wheels[i]->wheelModel->GetPosition());
    EXPECT_NEAR(up.y, 0.1f, 1e-4f) << "half the suspension's 0.2 m";
    // The part keeps its place on the pivot.
    EXPECT_NEAR(follower.GetTransform().GetLocalPosition().y, 0.3f, 1e-4f);
  }
  // Without real steer the rotation checks above would pass for a follower that ignores steering.
  EXPECT_GT(rig_.physics[0]->GetSteerAngle(), 5.f);
}

TEST_F(WheelVisuals, AFollowerWithoutAWheelIsToldOnceAndStaysPut) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  GameObject* part =
      GameObject::Create("Loose Part", Vector3{1.f, 2.f, 3.f}, Quaternion::Identity());
  auto* follower = part->AddComponent<TORV_WheelFollower>();
  RunSeconds(0.2f);
  // Must be an assertion that stops the test: reading the front of an empty list is undefined.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors.front().find("Loose Part"), std::string::npos);
  EXPECT_FALSE(follower->IsEnabled());
  EXPECT_EQ(part->GetTransform().GetPosition(), (Vector3{1.f, 2.f, 3.f}));
}

}  // namespace
}  // namespace vex
