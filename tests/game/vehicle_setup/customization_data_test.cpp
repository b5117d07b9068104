/*
 * Drives the handling, headlight and smoke setters of TORV_CustomizationDataManager and checks
 * each result in three places: on the car, in the live record and in the stored loadout. The
 * fixture steps one frame first, because the record takes the car's own values when it is first
 * applied; two tests respawn the car to look at the time before that. Restore is then measured
 * against those first taken values. The last tests remove the parts a setter works on, and pass a
 * repair on to the damage component.
 */
#include <gtest/gtest.h>

#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle_setup/customization/customization_data_manager.hpp"
#include "tests/game/vehicle_setup/customization_fixture.hpp"

namespace vex {
namespace {

using testing::CustomizationTest;
using Data = TORV_CustomizationData;
using Manager = TORV_CustomizationDataManager;

class HandlingAndSuspension : public CustomizationTest {
 protected:
  HandlingAndSuspension() {
    Step();  // the record is applied at the end of the first frame
    data_ = customizer_->GetCustomizationDataManager();
    TakeLightsAndParticles();
    // Copied before a test recolours the lamps, so that a restore can be compared with the car's
    // original colour.
    ownHeadlight_ = lamps_[0]->GetLightColor();
  }
  // Wheels 0 and 1 are the front pair, 2 and 3 the rear pair; the tests below rely on that order.
  PhysicsWheel& Physics(int wheel) { return *car_->AllWheelColliders()[wheel]->GetPhysicsWheel(); }
  // Looked up afresh on each call, so a check reads the loadout as it stands now.
  const Data& Record() { return *customizer_->GetLoadout().customizationData; }

  Manager* data_ = nullptr;
  Color ownHeadlight_;
};

TEST_F(HandlingAndSuspension, ANewCarKeepsItsOwnSuspensionAndColoursAndTheRecordHoldsThem) {
  for (int wheel = 0; wheel < 4; ++wheel) {
    EXPECT_FLOAT_EQ(Physics(wheel).GetSuspensionSpring().spring, 45000.f);
    EXPECT_FLOAT_EQ(Physics(wheel).GetSuspensionSpring().damper, 2500.f);
    EXPECT_FLOAT_EQ(Physics(wheel).GetSuspensionDistance(), 0.2f);
  }
  EXPECT_TRUE(Record().initialized);
  EXPECT_FLOAT_EQ(Record().suspensionSpringForceFront, 45000.f);
  EXPECT_EQ(Record().headlightColor, lamps_[0]->GetLightColor());
  // The smoke's own colour, at the opacity the manager gives it.
  EXPECT_EQ(Record().wheelSmokeColor, FirstDust()->main.startColor);
  EXPECT_FLOAT_EQ(Record().wheelSmokeColor.a, Manager::kSmokeAlpha);
  // A stored loadout exists although no setter has run: the first application stores the values it
  // took from the car.
  EXPECT_EQ(Stored()->customizationData->suspensionDamperRear, 2500.f);
}

TEST_F(HandlingAndSuspension, AnyTargetTheCarComesWithSurvivesTheFirstApplicationAndRestore) {
  // A car whose wheels rest at target 0.3: the record keeps the setting 0.7 that gives it back.
  Respawn();
  // The pointer from the fixture belongs to the car before the respawn, so it is fetched again.
  customizer_ = TORV_Customizer::Of(car_);
  // The targets must be in place before the Step below, since that frame is when the record takes
  // over what the wheels have.
  for (const auto& wheel : car_->AllWheelColliders()) {
    JointSpring spring = wheel->GetPhysicsWheel()->GetSuspensionSpring();
    spring.targetPosition = 0.3f;
    wheel->GetPhysicsWheel()->SetSuspensionSpring(spring);
  }
  Step();
  data_ = customizer_->GetCustomizationDataManager();
  EXPECT_FLOAT_EQ(Physics(0).GetSuspensionSpring().targetPosition, 0.3f);
  // The setting runs opposite to the spring's target: 1 - 0.3 = 0.7.
  EXPECT_FLOAT_EQ(Record().suspensionTargetFront, 0.7f);
  // Sets both axles at once; rear wheel 3 then rests at 1 - 0.1 = 0.9.
  data_->SetSuspensionTargets(0.1f);
  EXPECT_FLOAT_EQ(Physics(3).GetSuspensionSpring().targetPosition, 0.9f);
  data_->Restore();
  EXPECT_FLOAT_EQ(Physics(3).GetSuspensionSpring().targetPosition, 0.3f);
}

// Runs one setter at a time and compares the value kept in the record, the value stored and the
// value on both wheels of the axle it tunes. The cases run on the same car without a reset, so the
// checks after the loop see what they did together.
TEST_F(HandlingAndSuspension, EachSetterTunesItsAxlesWheelsAndKeepsTheValueItStored) {
  const struct {
    void (*set)(Manager&);
    float Data::*field;
    // The value after limiting, which can differ from the argument: a distance of 0 is kept as
    // 0.05 and a target of 1.4 as 1.
    float kept;
    int firstWheel;  // 0: the front wheels, 2: the rear ones
    float (*read)(PhysicsWheel&, TORV_WheelCollider&);
    // Equal to the kept value except for the targets, which are turned round: 1.4 is kept as 1 and
    // gives 0 on the wheel, 0.3 gives 0.7.
    float onWheel;
  } kCases[] = {
      {[](Manager& m) { m.SetCamberFront(-3.f); }, &Data::cambersFront, -3.f, 0,
       [](PhysicsWheel&, TORV_WheelCollider& w) { return w.camber; }, -3.f},
      {[](Manager& m) { m.SetCamberRear(2.f); }, &Data::cambersRear, 2.f, 2,
       [](PhysicsWheel&, TORV_WheelCollider& w) { return w.camber; }, 2.f},
      {[](Manager& m) { m.SetSuspensionSpringFront(60000.f); }, &Data::suspensionSpringForceFront,
       60000.f, 0,
       [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionSpring().spring; },
       60000.f},
      {[](Manager& m) { m.SetSuspensionDamperRear(4000.f); }, &Data::suspensionDamperRear, 4000.f,
       2, [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionSpring().damper; },
       4000.f},
      {[](Manager& m) { m.SetSuspensionDistanceFront(0.f); }, &Data::suspensionDistanceFront, 0.05f,
       0, [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionDistance(); }, 0.05f},
      {[](Manager& m) { m.SetSuspensionDistanceRear(0.3f); }, &Data::suspensionDistanceRear, 0.3f,
       2, [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionDistance(); }, 0.3f},
      {[](Manager& m) { m.SetSuspensionTargetRear(1.4f); }, &Data::suspensionTargetRear, 1.f, 2,
       [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionSpring().targetPosition; },
       0.f},
      {[](Manager& m) { m.SetSuspensionTargetFront(0.3f); }, &Data::suspensionTargetFront, 0.3f, 0,
       [](PhysicsWheel& p, TORV_WheelCollider&) { return p.GetSuspensionSpring().targetPosition; },
       0.7f},
  };
  for (const auto& entry : kCases) {
    entry.set(*data_);
    SCOPED_TRACE(entry.kept);
    EXPECT_FLOAT_EQ(Record().*entry.field, entry.kept);
    EXPECT_FLOAT_EQ(Stored()->customizationData.get()->*entry.field, entry.kept);
    for (int wheel = 0; wheel < 4; ++wheel) {
      // Leaves out the other axle: with firstWheel 2, wheels 0 and 1 are skipped and 2 and 3 are
      // read.
      if (wheel < entry.firstWheel || wheel >= entry.firstWheel + 2) continue;
      TORV_WheelCollider& collider = *car_->AllWheelColliders()[wheel];
      EXPECT_FLOAT_EQ(entry.read(Physics(wheel), collider), entry.onWheel) << wheel;
    }
  }
  // Springs and dampers were set apart: each kept the other's value.
  EXPECT_FLOAT_EQ(Physics(0).GetSuspensionSpring().damper, 2500.f);
  EXPECT_FLOAT_EQ(Physics(2).GetSuspensionSpring().spring, 45000.f);
}

TEST_F(HandlingAndSuspension, HeadlightColourReachesOnlyTheHeadLampsAndSmokeTakesItsOpacity) {
  // Brake lamps and the like must keep their own colours, so these are noted before the change.
  std::vector<Color> before;
  for (TORV_Light* lamp : lamps_) before.push_back(lamp->GetLightColor());
  const Color amber{1.f, 0.7f, 0.2f, 1.f};
  data_->SetHeadlightColor(amber);
  for (std::size_t i = 0; i < lamps_.size(); ++i) {
    // Low and high beams both count as head lamps.
    const bool head = lamps_[i]->lightType == TORV_Light::LightType::Headlight_LowBeam ||
                      lamps_[i]->lightType == TORV_Light::LightType::Headlight_HighBeam;
    EXPECT_EQ(lamps_[i]->GetLightColor(), head ? amber : before[i]) << i;
  }
  EXPECT_EQ(Stored()->customizationData->headlightColor, amber);

  const Color red{1.f, 0.f, 0.f, 1.f};
  data_->SetWheelSmokeColor(red);
  for (const WheelParticles& wheel : particles_->wheelParticles) {
    for (const auto& system : wheel.allWheelParticles) {
      // A wheel's list may have empty places.
      if (!system) continue;
      EXPECT_EQ(system->main.startColor, (Color{1.f, 0.f, 0.f, 0.35f}));
    }
  }
  EXPECT_EQ(Record().wheelSmokeColor, (Color{1.f, 0.f, 0.f, 0.35f}));
  // With no smoke to colour the colour is kept as given.
  particles_->wheelParticles.clear();
  data_->SetWheelSmokeColor(red);
  EXPECT_EQ(Record().wheelSmokeColor, red);
}

TEST_F(HandlingAndSuspension, RestoreBringsBackTheFirstTakenValuesAndTheRecordHoldsThem) {
  // One setting from each group is changed, with both a front and a rear value among them.
  data_->SetCamberFront(-4.f);
  data_->SetSuspensionSpringRear(80000.f);
  data_->SetHeadlightColor({0.f, 0.f, 1.f, 1.f});
  data_->SetWheelSmokeColor({0.f, 1.f, 0.f, 1.f});
  data_->Restore();
  EXPECT_FLOAT_EQ(car_->FrontAxle()->leftWheelCollider->camber, 0.f);
  EXPECT_FLOAT_EQ(Physics(3).GetSuspensionSpring().spring, 45000.f);
  // The lamp was turned blue above, so only the copy from the constructor still tells its own
  // colour.
  EXPECT_EQ(lamps_[0]->GetLightColor(), ownHeadlight_);
  EXPECT_EQ(Record().cambersFront, 0.f);
  EXPECT_EQ(Stored()->customizationData->suspensionSpringForceRear, 45000.f);
}

TEST_F(HandlingAndSuspension, ARestoreBeforeTheFirstApplicationKeepsTheCarsOwnValues) {
  // A fresh car reset before its first frame: there is no taken record yet to restore from.
  Respawn();
  customizer_ = TORV_Customizer::Of(car_);
  // The fixture switched this on for the first car's customizer; the respawned car has another
  // one.
  customizer_->saveOnChange = true;
  // No Step comes before this call, so the wheels' own values have not yet been taken into a
  // record.
  customizer_->ResetLoadout();
  EXPECT_FLOAT_EQ(Physics(0).GetSuspensionSpring().spring, 45000.f);
  EXPECT_FLOAT_EQ(Physics(2).GetSuspensionSpring().damper, 2500.f);
  EXPECT_FLOAT_EQ(Stored()->customizationData->suspensionSpringForceFront, 45000.f);
}

TEST_F(HandlingAndSuspension, WithoutWhatASetterTunesNothingChangesOrIsStored) {
  // One axle left: no front or rear axle. No lights, no particles.
  Object::DestroyImmediate(&car_->RearAxle()->GetGameObject());
  car_->Axles()->AxleList().clear();
  // Goes through one lamp's parent, which takes the whole group of lights away.
  Object::DestroyImmediate(&lamps_[0]->GetGameObject().GetTransform().GetParent()->GetGameObject());
  Object::DestroyImmediate(&particles_->GetGameObject());
  // With the key gone, a store by one of the setters below shows up as the key coming back.
  Store().DeleteKey(customizer_->LoadoutKey());
  // A copy by value, so later changes to the live record cannot reach it.
  const Data before = Record();
  data_->SetCamberFront(-3.f);
  data_->SetSuspensionSpringRear(70000.f);
  data_->SetSuspensionDistanceFront(0.1f);
  data_->SetSuspensionTargets(0.2f);
  data_->SetHeadlightColor({1.f, 0.f, 0.f, 1.f});
  data_->SetWheelSmokeColor({1.f, 0.f, 0.f, 1.f});
  EXPECT_FALSE(Store().HasKey(customizer_->LoadoutKey()));
  // Comparing the written JSON covers each field it holds in one check.
  EXPECT_EQ(JsonRecord::Write(Record()), JsonRecord::Write(before));
}

TEST_F(HandlingAndSuspension, RepairAsksTheDamageForARepair) {
  // Added after the fixture's first frame, so Repair has to find a component that was not there
  // when the car started.
  auto* damage = GameObject::Create("Damage", &car_->GetTransform())->AddComponent<TORV_Damage>();
  data_->Repair();
  // Checks the request flag alone; no frame is stepped to carry the repair out.
  EXPECT_TRUE(damage->repairNow);
}

}  // namespace
}  // namespace vex
