#include <gtest/gtest.h>

#include <random>

#include "engine/core/random.hpp"
#include "engine/physics/terrain.hpp"
#include "engine/physics/terrain_collider.hpp"
#include "game/vehicle_setup/scene/scene_manager.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;
using testing::VehicleTest;

class Wheel : public VehicleTest {
 protected:
  Wheel() {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
    Step();
  }
  TORV_WheelCollider& wheel() { return *rig_.wheels[2]; }
  ScriptedWheel& physics() { return *rig_.physics[2]; }

  BoxCollider* Ground(const std::shared_ptr<PhysicsMaterial>& material) {
    auto* box = GameObject::Create("Ground", Vector3{0, -100, 0}, Quaternion::Identity())
                    ->AddComponent<BoxCollider>();
    box->SetSharedMaterial(material);
    return box;
  }
  ScriptedCar rig_;
};

TEST_F(Wheel, TorquesAreSummedAppliedOnceAndCleared) {
  struct Case {
    float motor;
    float applied;
  } motors[] = {{-0.5f, 0.f}, {-1.5f, -1.5f}, {120.f, 120.f}};
  for (const Case& c : motors) {
    wheel().AddMotorTorque(c.motor);
    Step();
    EXPECT_EQ(physics().GetMotorTorque(), c.applied) << c.motor;
  }
  wheel().AddBrakeTorque(500.f);
  wheel().AddBrakeTorque(500.f);
  wheel().CutBrake(0.5f);
  Step();
  EXPECT_EQ(physics().GetBrakeTorque(), 500.f);
  Step();
  EXPECT_EQ(physics().GetBrakeTorque(), 0.f);

  wheel().AddHandbrakeTorque(2500.f);
  EXPECT_EQ(wheel().brakeTorque, 2500.f);
  EXPECT_EQ(wheel().handbrakeGripLoss, 1.f);
  // A wheel whose physics wheel is off takes nothing.
  physics().SetEnabled(false);
  wheel().AddMotorTorque(100.f);
  EXPECT_EQ(wheel().motorTorque, 0.f);
}

TEST_F(Wheel, TractionCutTakesTheSpinningShare) {
  wheel().forwardSlip = 0.5f;
  wheel().AddMotorTorque(100.f);
  wheel().CutTraction(1.f);
  Step();
  // The cut uses the slip the wheel had when it applied the torque: half of it goes.
  EXPECT_NEAR(physics().GetMotorTorque(), 50.f, 1e-3f);
}

TEST_F(Wheel, GroundComesFromTheTouchedMaterialAndSetsTheGrip) {
  rig_.Ground(Ground(TORV_DemoGrounds::Grass()));
  Step();
  EXPECT_EQ(wheel().groundIndex, TORV_DemoGrounds::kGrass);
  EXPECT_EQ(physics().GetForwardFriction().stiffness, 0.7f);
  EXPECT_EQ(physics().GetSidewaysFriction().stiffness, 0.65f);
  EXPECT_EQ(physics().GetWheelDampingRate(), 2.f);

  // A material no entry names, with no terrain read: the default ground.
  rig_.Ground(Ground(PhysicsMaterial::Create("Unknown")));
  Step();
  EXPECT_EQ(wheel().groundIndex, 0);
  // In the air: the default ground, slips decaying.
  physics().grounded = false;
  wheel().totalSlip = 1.f;
  Step();
  EXPECT_EQ(wheel().groundIndex, 0);
  EXPECT_NEAR(wheel().totalSlip, 0.8f, 1e-4f);
}

TEST_F(Wheel, HandbrakeFlatTyreAndSkidThresholdAdjustTheGrip) {
  rig_.Ground(Ground(TORV_DemoGrounds::Asphalt()));
  wheel().AddHandbrakeTorque(1000.f);
  Step();
  EXPECT_NEAR(physics().GetSidewaysFriction().stiffness, 0.8f, 1e-5f);
  Step();
  EXPECT_NEAR(physics().GetSidewaysFriction().stiffness, 1.f, 1e-5f);  // that step only

  wheel().Deflate();
  Step();
  EXPECT_NEAR(physics().GetForwardFriction().stiffness, 0.5f, 1e-5f);
  EXPECT_NEAR(physics().GetRadius(), 0.28f, 1e-5f);
  wheel().Deflate();
  wheel().Inflate();
  EXPECT_NEAR(physics().GetRadius(), 0.35f, 1e-5f);

  // Total slip exactly at the ground's threshold counts as skidding.
  wheel().totalSlip = 0.25f;
  rig_.Ground(Ground(TORV_DemoGrounds::Asphalt()), 0.f, 0.25f);
  Step();
  EXPECT_TRUE(wheel().isSkidding);
}

// A tyre's push as it deflates draws from its own numbers: the shared ones of looks and sounds
// stay where they were, so more of those draws leave how a car leaves a stinger as it was.
TEST_F(Wheel, ADeflationPushDrawsFromItsOwnStream) {
  const std::mt19937 shared = Random::Engine();
  const std::mt19937 pushes = TORV_WheelCollider::DeflationPushes().Engine();
  wheel().Deflate();
  EXPECT_EQ(Random::Engine(), shared);
  EXPECT_NE(TORV_WheelCollider::DeflationPushes().Engine(), pushes);
}

TEST_F(Wheel, DriftModeBendsTheCurvesWithinTheirBounds) {
  rig_.Ground(Ground(TORV_DemoGrounds::Asphalt()));
  wheel().driftMode = true;
  wheel().SetForwardFrictionCurve(0.4f, 1.f, 0.8f, 0.5f);
  wheel().driftFactor = 0.5f;
  // Parked, so the factor only decays toward 0 by a tenth: 0.45 on the rear wheel.
  Step();
  EXPECT_NEAR(wheel().driftFactor, 0.45f, 1e-4f);
  EXPECT_NEAR(physics().GetForwardFriction().extremumValue, 0.75f, 1e-4f);
  EXPECT_NEAR(physics().GetForwardFriction().asymptoteValue, 0.95f, 1e-4f);
}

class TerrainGround : public Wheel {
 protected:
  TerrainGround() {
    auto data = std::make_shared<TerrainData>();
    data->SetHeights(3, std::vector<float>(9, 0.f));
    data->SetSize({10.f, 1.f, 10.f});
    // Four cells, three layers: the weights at the car's cell are (0.3, 0.7, 0).
    std::vector<float> weights(2 * 2 * 3, 0.f);
    for (int cell = 0; cell < 4; ++cell) {
      weights[cell * 3 + 0] = 0.3f;
      weights[cell * 3 + 1] = 0.7f;
    }
    data->SetAlphamaps(2, 2, 3, weights);
    GameObject* object =
        GameObject::Create("Terrain", Vector3{-5.f, -100.f, -5.f}, Quaternion::Identity());
    object->AddComponent<Terrain>()->SetTerrainData(data);
    terrain_ = object->AddComponent<TerrainCollider>();
    terrain_->SetTerrainData(data);
    terrain_->SetSharedMaterial(TORV_DemoGrounds::Terrain());
    GameObject::Create("Scene")->AddComponent<TORV_SceneManager>();
    Step(4);  // the scene manager reads the terrains two steps after its first frame
    rig_.Ground(terrain_);
  }
  TerrainCollider* terrain_ = nullptr;
};

TEST_F(TerrainGround, TheLastLayerWithWeightPicksTheGround) {
  ASSERT_TRUE(TORV_SceneManager::Find()->terrainsReady);
  Step();
  EXPECT_EQ(wheel().groundIndex, TORV_DemoGrounds::kSand);  // layer 1
}

TEST_F(TerrainGround, AWheelPastTheEdgeReadsTheEdgeCellAndBadIndicesAreIgnored) {
  rig_.car->GetTransform().SetPosition({40.f, 0.f, -40.f});
  Step();
  EXPECT_EQ(wheel().groundIndex, TORV_DemoGrounds::kSand);
  // A layer the entry does not map keeps the ground; a mapped ground outside the table is the
  // default one.
  Grounds().terrainFrictions[0].splatmapIndexes.resize(1);
  Step();
  EXPECT_EQ(wheel().groundIndex, TORV_DemoGrounds::kSand);
  Grounds().terrainFrictions[0].splatmapIndexes = {{1}, {99}};
  Step();
  EXPECT_EQ(wheel().groundIndex, 0);
}

}  // namespace
}  // namespace vex
