#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/object_queries.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/configurable_joint.hpp"
#include "engine/physics/layer_mask.hpp"
#include "engine/physics/sphere_collider.hpp"
#include "engine/physics/wheel/physics_wheel.hpp"
#include "game/vehicle/lights/lights.hpp"
#include "tests/game/vehicle/damage_fixture.hpp"

namespace vex::testing {
namespace {

// A floating car on scripted wheels with one flat 2 × 2 m panel (vertices 0.5 m apart) and the
// damage component.
class PanelDamageTest : public VehicleTest {
 protected:
  void Build(const Vector3& panelPlace) {
    car_ = ScriptedCar::Build({.powertrain = false});
    GameObject* panel = GameObject::Create("Panel", &car_.car->GetTransform());
    panel->GetTransform().SetLocalPosition(panelPlace);
    panel->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMeshes::Plane({2.f, 2.f}, 4));
    damage_ = ScriptedCar::Child<TORV_Damage>(car_.car->GetGameObject(), "Damage");
    Step();
    ASSERT_EQ(damage_->meshFilters.size(), 1u);  // the wheel models carry no mesh
  }
  const std::vector<Vector3>& Start() const { return damage_->originalMeshes[0].meshVerts; }
  const std::vector<Vector3>& Damaged() const { return damage_->damagedMeshes[0].meshVerts; }
  const std::vector<Vector3>& Drawn() const {
    return damage_->meshFilters[0]->GetMesh()->Vertices();
  }

  ScriptedCar car_;
  TORV_Damage* damage_ = nullptr;
};

// The dent of a 2.0 hit (15000 N·s) at the panel's middle, pushed straight back along -z:
// each vertex by (impulse − clamp01(d / radius) × impulse) / 10, none beyond the radius.
TEST_F(PanelDamageTest, DentsMoveOnlyVerticesWithinTheRadiusByTheirShare) {
  struct Case {
    float radius;
    float maximumDamage;
    float impulse;  // N·s
    float centreShift;
    float sideShift;      // vertices 0.5 m away
    float diagonalShift;  // vertices 0.707 m away
  };
  const Case cases[] = {
      {0.75f, 0.5f, 15000.f, 0.2f, (2.f - 2.f * 0.5f / 0.75f) / 10.f,
       (2.f - 2.f * std::sqrt(0.5f) / 0.75f) / 10.f},
      {0.5f, 0.5f, 15000.f, 0.2f, 0.f, 0.f},  // exactly at the radius: reached, moved by 0
      {0.75f, 0.5f, 3750.f, 0.05f, (0.5f - 0.5f * 0.5f / 0.75f) / 10.f,
       (0.5f - 0.5f * std::sqrt(0.5f) / 0.75f) / 10.f},  // the smallest hit that counts
      {0.75f, 0.f, 80000.f, 1.f, (10.f - 10.f * 0.5f / 0.75f) / 10.f,
       (10.f - 10.f * std::sqrt(0.5f) / 0.75f) / 10.f},  // capped at 10, no limit
      {0.75f, 0.5f, 80000.f, 0.5f, (10.f - 10.f * 0.5f / 0.75f) / 10.f,
       (10.f - 10.f * std::sqrt(0.5f) / 0.75f) / 10.f},  // held within maximumDamage
  };
  Build({0.f, 0.f, 2.f});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.impulse);
    damage_->damagedMeshes = damage_->originalMeshes;
    damage_->deformationRadius = c.radius;
    damage_->maximumDamage = c.maximumDamage;
    damage_->ProcessHit({c.impulse, 0.f, 0.f}, ContactAt({0.f, 0.f, 2.f}), 0);
    Step();
    for (std::size_t j = 0; j < Start().size(); ++j) {
      const Vector3 start = Start()[j];
      const float distance = std::hypot(start.x, start.z);
      float shift = 0.f;
      if (distance < 0.01f)
        shift = c.centreShift;
      else if (std::abs(distance - 0.5f) < 0.01f)
        shift = c.sideShift;
      else if (std::abs(distance - std::sqrt(0.5f)) < 0.01f && c.radius > 0.7f)
        shift = c.diagonalShift;
      EXPECT_NEAR(Damaged()[j].z, start.z - shift, 1e-5f) << j;
      EXPECT_EQ(Damaged()[j].x, start.x);
      EXPECT_EQ(Drawn()[j], Damaged()[j]);  // written into the mesh the next frame
    }
  }
}

TEST_F(PanelDamageTest, TooWeakAHitOrAFilteredLayerChangesNothing) {
  Build({0.f, 0.f, 2.f});
  damage_->ProcessHit({3749.f, 0.f, 0.f}, ContactAt({0.f, 0.f, 2.f}), 0);
  damage_->damageFilter = ~LayerMask::Of(5);
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt({0.f, 0.f, 2.f}), 5);
  EXPECT_EQ(Damaged(), Start());
  EXPECT_TRUE(damage_->repaired);
  EXPECT_FALSE(damage_->deformNow);
}

TEST_F(PanelDamageTest, AContactOnTheVehiclesOriginMovesNothingButStillMarksDamage) {
  Build({0.f, 0.f, 0.f});
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt({0.f, 0.f, 0.f}), 0);
  EXPECT_EQ(Damaged(), Start());
  EXPECT_FALSE(damage_->repairNow);
  EXPECT_FALSE(damage_->repaired);
  EXPECT_TRUE(damage_->deformNow);
  EXPECT_FALSE(damage_->deformed);
}

// A wheel shifted past half of maximumDamage tears off once: its physics wheel stops, a copy of
// its model falls away (with a ball collider, the model having no mesh) and is cleared later.
TEST_F(PanelDamageTest, ATornOffWheelLeavesACopyThatIsClearedAfterAWhile) {
  Build({0.f, 0.f, 2.f});
  damage_->maximumDamage =
      0.3f;  // a wheel shifted over 0.15 m comes off (a hit shifts 0.2 at most)
  const Vector3 wheel = car_.wheels[0]->GetTransform().GetPosition();
  car_.physics[0]->posePosition = wheel;
  damage_->ProcessHit({75000.f, 0.f, 0.f}, ContactAt(wheel), 0);
  EXPECT_FALSE(car_.physics[0]->IsEnabled());
  EXPECT_TRUE(car_.physics[1]->IsEnabled());
  auto copies = FindObjectsOfType<SphereCollider>();
  ASSERT_EQ(copies.size(), 1u);
  // Further hits no longer shift it.
  const Vector3 shifted = damage_->damagedWheels[0].wheelPosition;
  damage_->ProcessHit({75000.f, 0.f, 0.f}, ContactAt(wheel), 0);
  EXPECT_EQ(damage_->damagedWheels[0].wheelPosition, shifted);
  EXPECT_EQ(FindObjectsOfType<SphereCollider>().size(), 1u);
  RunSeconds(damage_->detachedWheelLifetime + 1.f);
  EXPECT_TRUE(FindObjectsOfType<SphereCollider>().empty());
}

TEST_F(EquippedCarTest, ATornOffWheelLeavesTheCarDrivingOnThree) {
  damage_->DetachWheel(car_->AllWheelColliders()[0].Get());
  record_->throttleInput = 1.f;
  Drive(4.f);
  EXPECT_GT(ForwardPosition(), 5.f);
  EXPECT_GT(car_->GetTransform().Up().y, 0.7f);  // still on its wheels
}

// A hard hit on the front left corner: dents, a shifted wheel, the hood and a lamp. A repair puts
// every vertex, wheel, panel and lamp back exactly as it was.
class RepairTest : public EquippedCarTest, public ::testing::WithParamInterface<bool> {};

TEST_P(RepairTest, RestoresMeshesWheelsPartsAndLightsExactly) {
  UseBackgroundSteps(GetParam());
  const auto startWheels = damage_->originalWheels;
  TORV_DetachablePart* hood = damage_->detachableParts.at(0).Get();
  const Transform* hoodParent = hood->GetTransform().GetParent();
  const Vector3 hoodPlace = hood->GetTransform().GetLocalPosition();
  // Three hits: one takes a panel to its loose point at most.
  for (int hit = 0; hit < 3; ++hit) {
    damage_->ProcessHit({75000.f, 0.f, 0.f},
                        ContactAt(FrontBumper(-0.6f) + Vector3{0, 0.3f, -0.1f}), 0);
  }
  Settle();
  EXPECT_GT(MovedVertices(*damage_), 20);
  EXPECT_TRUE(hood->broken);
  EXPECT_TRUE(car_->Lights()->allLights.at(0)->broken);
  EXPECT_NE(damage_->damagedWheels[0].wheelPosition, startWheels[0].wheelPosition);

  damage_->repairNow = true;
  Settle();
  EXPECT_TRUE(damage_->repaired);
  EXPECT_FALSE(damage_->repairNow);
  EXPECT_EQ(MovedVertices(*damage_), 0);
  EXPECT_EQ(damage_->damagedMeshes[0].meshVerts, damage_->originalMeshes[0].meshVerts);
  const auto& wheels = car_->AllWheelColliders();
  for (std::size_t i = 0; i < wheels.size(); ++i) {
    EXPECT_EQ(wheels[i]->GetTransform().GetLocalPosition(), startWheels[i].wheelPosition);
    EXPECT_TRUE(wheels[i]->IsPhysicsWheelEnabled());
  }
  EXPECT_FALSE(hood->broken);
  EXPECT_EQ(hood->strength, 100.f);
  EXPECT_EQ(hood->GetTransform().GetParent(), hoodParent);
  EXPECT_EQ(hood->GetTransform().GetLocalPosition(), hoodPlace);
  EXPECT_TRUE(hood->GetGameObject().IsActiveSelf());
  for (const Ref<TORV_Light>& lamp : car_->Lights()->allLights) EXPECT_FALSE(lamp->broken);
}

INSTANTIATE_TEST_SUITE_P(AtOnceAndInTheBackground, RepairTest, ::testing::Bool());

TEST_F(EquippedCarTest, DamagedAndRepairedInOneFrameEndsRepaired) {
  damage_->ProcessHit({60000.f, 0.f, 0.f}, ContactAt(FrontBumper()), 0);
  damage_->repairNow = true;
  Step();
  EXPECT_EQ(MovedVertices(*damage_), 0);
  EXPECT_TRUE(damage_->repaired);
}

TEST_F(EquippedCarTest, ARepairRequestOnAnUndamagedCarIsDroppedAtTheNextHit) {
  damage_->repairNow = true;
  Step();
  EXPECT_TRUE(damage_->repairNow);
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt(FrontBumper()), 0);
  Step();
  EXPECT_FALSE(damage_->repairNow);
  EXPECT_GT(MovedVertices(*damage_), 0);
}

// A second hit while the background chain of the first still runs: the first chain ends, and
// the mesh ends with both dents, never with the first alone.
TEST_F(EquippedCarTest, AStaleChainDoesNotOverwriteANewerOne) {
  UseBackgroundSteps(true);
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt(FrontBumper(-0.5f)), 0);
  Step();
  ASSERT_TRUE(damage_->IsChainRunning());
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt(FrontBumper(0.5f)), 0);
  Settle();
  EXPECT_EQ(damage_->meshFilters[0]->GetMesh()->Vertices(), damage_->damagedMeshes[0].meshVerts);
  EXPECT_TRUE(damage_->deformed);
}

TEST_F(EquippedCarTest, DestroyingTheCarDuringAChainWritesNothingMore) {
  UseBackgroundSteps(true);
  const std::shared_ptr<Mesh> shell = damage_->meshFilters[0]->GetMesh();
  const std::vector<Vector3> before = shell->Vertices();
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt(FrontBumper()), 0);
  Step();
  Object::DestroyImmediate(&car_->GetGameObject());
  Step(10);
  EXPECT_EQ(shell->Vertices(), before);
}

// A background step that fails (here: the shell was swapped for one with another vertex count)
// puts the flags back to pending, logs once and writes the damage at once instead.
TEST_F(EquippedCarTest, AFailedBackgroundStepFallsBackToTheImmediateForm) {
  UseBackgroundSteps(true);
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  damage_->ProcessHit({30000.f, 0.f, 0.f}, ContactAt(FrontBumper()), 0);
  damage_->meshFilters[0]->GetMesh()->SetVertices(std::vector<Vector3>(3));
  Settle();
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_TRUE(damage_->deformed);
  EXPECT_FALSE(damage_->deformNow);
  EXPECT_EQ(damage_->meshFilters[0]->GetMesh()->VertexCount(), 3);  // guarded: left alone
}

TEST_F(VehicleTest, TwoCarsNeverShareADamageRecordByDefault) {
  TORV_DemoCarAddons::Register();
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  auto* first = Instantiate(TORV_DemoCarAddons::kName)->GetComponent<TORV_CarController>();
  auto* second =
      Instantiate(TORV_DemoCarAddons::kName, Vector3{10, 0, 0})->GetComponent<TORV_CarController>();
  EXPECT_EQ(first->Damage()->saveName, first->GetGameObject().GetName());
  EXPECT_NE(first->Damage()->saveName, second->Damage()->saveName);
  EXPECT_EQ(warnings.size(), 1u);
}

// With the defaults a part goes loose at 50 and falls off at 0 when it may; a broken part
// ignores damage.
TEST_F(EquippedCarTest, DetachablePartThresholds) {
  struct Case {
    bool detachable;
    float damage;
    float strength;
    bool loose;
    bool broken;
  };
  const Case cases[] = {
      {true, 9.f, 55.f, false, false},
      {true, 10.f, 50.f, true, false},
      {true, 20.f, 0.f, true, true},
      {false, 30.f, 0.f, true, false},
  };
  TORV_DetachablePart* hood = damage_->detachableParts.at(0).Get();
  hood->loosePoint = 50;  // the part's default (the demo's hood has a lighter catch)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.damage);
    hood->Repair();
    hood->isDetachable = c.detachable;
    hood->TakeDamage(c.damage);
    EXPECT_EQ(hood->strength, c.strength);
    EXPECT_EQ(hood->broken, c.broken);
    const bool swings = hood->Joint()->GetAngularXMotion() == ConfigurableJointMotion::Limited ||
                        hood->Joint()->GetAngularXMotion() == ConfigurableJointMotion::Free;
    EXPECT_EQ(swings, c.loose);
    EXPECT_EQ(hood->GetTransform().GetParent() == nullptr, c.broken);
  }
  hood->Repair();
  hood->isDetachable = true;
  hood->TakeDamage(20.f);
  hood->TakeDamage(-50.f);  // broken: ignored
  EXPECT_EQ(hood->strength, 0.f);
  RunSeconds(hood->deactivateAfter + 0.5f);
  EXPECT_FALSE(hood->GetGameObject().IsActiveSelf());
  hood->Repair();
  EXPECT_TRUE(hood->GetGameObject().IsActiveSelf());
  EXPECT_EQ(hood->Joint()->GetAngularXMotion(), ConfigurableJointMotion::Locked);
}

TEST_F(EquippedCarTest, ALooseHoodFlapsAndStaysOnTheCar) {
  TORV_DetachablePart* hood = damage_->detachableParts.at(0).Get();
  hood->TakeDamage(10.f);
  record_->throttleInput = 1.f;
  Drive(3.f);
  EXPECT_FALSE(hood->broken);
  EXPECT_LT(
      (hood->GetTransform().GetPosition() - car_->GetTransform().TransformPoint({0, 0.73f, 1.5f}))
          .Magnitude(),
      1.f);
}

}  // namespace
}  // namespace vex::testing
