#include "game/vehicle/particles/particles.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/object_queries.hpp"
#include "engine/physics/collision.hpp"
#include "game/vehicle/audio/audio.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle_setup/demo/demo_car_addons.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

using testing::ScriptedCar;

// A scripted car with the package's wheel and collision effects, on grounds the test picks.
class WheelEffects : public testing::VehicleTest {
 protected:
  void SetUp() override {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = false});
  }
  void AddParticles() {
    LifeCycle::ConstructionScope building;
    particles_ = ScriptedCar::Child<TORV_Particles>(rig_.car->GetGameObject(), "Particles");
    particles_->Reset();
  }
  BoxCollider* Ground(const std::shared_ptr<PhysicsMaterial>& material) {
    auto* box = GameObject::Create("Ground", Vector3{0, -100, 0}, Quaternion::Identity())
                    ->AddComponent<BoxCollider>();
    box->SetSharedMaterial(material);
    return box;
  }
  // Which ground's dust each wheel throws up now (-1: none).
  std::vector<int> Dust() const {
    std::vector<int> emitting;
    for (const WheelParticles& wheel : particles_->wheelParticles) {
      int ground = -1;
      for (std::size_t j = 0; j < wheel.allWheelParticles.size(); ++j) {
        const ParticleSystem* system = wheel.allWheelParticles[j].Get();
        if (system && system->IsEmitting()) ground = ground == -1 ? static_cast<int>(j) : -2;
      }
      emitting.push_back(ground);
    }
    return emitting;
  }

  ScriptedCar rig_;
  TORV_Particles* particles_ = nullptr;
};

TEST_F(WheelEffects, SkiddingWheelsThrowUpTheDustOfTheirGroundOnly) {
  AddParticles();
  BoxCollider* asphalt = Ground(TORV_DemoGrounds::Asphalt());
  BoxCollider* grass = Ground(TORV_DemoGrounds::Grass());
  struct Case {
    const char* what;
    BoxCollider* ground;
    float slip;
    int dust;
  } cases[] = {
      {"sliding on grass", grass, 0.9f, TORV_DemoGrounds::kGrass},
      {"rolling on grass", grass, 0.1f, -1},
      {"sliding on asphalt", asphalt, 0.9f, TORV_DemoGrounds::kAsphalt},
      {"gripping on asphalt", asphalt, 0.f, -1},
  };
  for (const Case& c : cases) {
    rig_.Ground(c.ground, c.slip, 0.f);
    RunSeconds(1.f);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Dust(), std::vector<int>(4, c.dust));
  }
  // The dust really comes out, from under the wheel.
  rig_.Ground(asphalt, 0.9f, 0.f);
  RunSeconds(0.5f);
  const ParticleSystem& smoke = *particles_->wheelParticles[0].allWheelParticles[0];
  EXPECT_GT(smoke.ParticleCount(), 0);
  EXPECT_EQ(&smoke.GetTransform().GetParent()->GetGameObject(), &rig_.wheels[0]->GetGameObject());
  // A wheel whose physics wheel is off throws up nothing.
  rig_.physics[1]->SetEnabled(false);
  Step();
  EXPECT_EQ(Dust(), (std::vector<int>{0, -1, 0, 0}));
}

TEST_F(WheelEffects, AFlatTyreSparksFromItsRimWhileItSpins) {
  AddParticles();
  rig_.Ground(Ground(TORV_DemoGrounds::Asphalt()));
  Step();
  ASSERT_EQ(particles_->wheelSparkles.size(), 4u);
  rig_.wheels[3]->Deflate();
  for (const float rpm : {249.f, -250.f, 900.f}) {
    rig_.physics[3]->rpm = rpm;
    rig_.physics[2]->rpm = rpm;  // spinning, but not flat
    Step();
    SCOPED_TRACE(rpm);
    EXPECT_EQ(particles_->wheelSparkles[3]->IsEmitting(), rpm != 249.f);
    EXPECT_FALSE(particles_->wheelSparkles[2]->IsEmitting());
  }
}

// A ground whose dust template is missing is told once; its slot stays empty, so the other
// grounds keep their places.
TEST_F(WheelEffects, AGroundWithoutADustTemplateIsToldOnceAndKeepsItsPlace) {
  std::vector<std::string>& warnings = Capture(LogLevel::Warning);
  Grounds().frictions[TORV_DemoGrounds::kGrass].groundParticles.clear();
  AddParticles();
  rig_.Ground(Ground(TORV_DemoGrounds::Grass()), 0.9f, 0.f);
  RunSeconds(1.f);
  EXPECT_EQ(warnings.size(), 1u);
  for (const WheelParticles& wheel : particles_->wheelParticles) {
    ASSERT_EQ(wheel.allWheelParticles.size(), Grounds().frictions.size());
    EXPECT_FALSE(wheel.allWheelParticles[TORV_DemoGrounds::kGrass]);
    EXPECT_TRUE(wheel.allWheelParticles[TORV_DemoGrounds::kSand]);
  }
  EXPECT_EQ(Dust(), std::vector<int>(4, -1));
  rig_.Ground(Ground(TORV_DemoGrounds::Asphalt()), 0.9f, 0.f);
  RunSeconds(1.f);
  EXPECT_EQ(Dust(), std::vector<int>(4, TORV_DemoGrounds::kAsphalt));
}

class CollisionEffects : public testing::DemoCarTest {
 protected:
  TORV_Particles& Effects() { return *car_->Particles(); }
  // A wall across the road `ahead` metres in front of the car's nose.
  GameObject* WallAhead(float ahead) {
    GameObject* wall =
        GameObject::Create("Wall", Vector3{0.f, 1.f, 2.1f + ahead + 0.5f}, Quaternion::Identity());
    wall->AddComponent<BoxCollider>()->SetSize({20.f, 2.f, 1.f});
    return wall;
  }
  static int Playing(const std::vector<Ref<ParticleSystem>>& pool) {
    int playing = 0;
    for (const Ref<ParticleSystem>& system : pool) playing += system->IsPlaying() ? 1 : 0;
    return playing;
  }
};

// A hit at speed sends one burst of sparks from the contact, as thick as the impulse; a touch at
// walking pace sends none. Spent bursts go back to their pool.
TEST_F(CollisionEffects, AnImpactSendsOneBurstFromThePoolAsThickAsItsImpulse) {
  struct Case {
    float ahead, throttle;
    bool burst;
  } cases[] = {{0.5f, 0.15f, false}, {25.f, 1.f, true}};
  for (const Case& c : cases) {
    Respawn();
    GameObject* wall = WallAhead(c.ahead);
    float impulse = -1.f;
    float speed = 0.f;
    auto hits = TORV_Events::onTORVCollision.Subscribe(
        [&](TORV_CarController*, const Collision& collision) {
          if (impulse < 0.f && collision.GetGameObject() == wall) {
            impulse = collision.GetImpulse().Magnitude();
            speed = collision.GetRelativeVelocity().Magnitude();
          }
        });
    record_->throttleInput = c.throttle;
    for (int frame = 0; frame < 50 * 6 && impulse < 0.f; ++frame) Drive(0.02f);
    SCOPED_TRACE(c.ahead);
    ASSERT_GT(impulse, 0.f) << "the car reaches the wall";
    EXPECT_EQ(speed >= 5.f, c.burst) << speed;
    EXPECT_EQ(Playing(Effects().contactParticlesPool), c.burst ? 1 : 0);
    if (c.burst) {
      int bursts = 0;
      for (const Ref<ParticleSystem>& system : Effects().contactParticlesPool) {
        if (!system->IsPlaying()) continue;
        ++bursts;
        EXPECT_NEAR(system->emission.rateOverTime, impulse / 500.f, 1e-3f);
        EXPECT_LT(Vector3::Distance(system->GetTransform().GetPosition(),
                                    car_->GetTransform().GetPosition()),
                  3.f);
      }
      EXPECT_EQ(bursts, 1);
      *record_ = TORV_Inputs();
      Drive(1.f);
      EXPECT_EQ(Playing(Effects().contactParticlesPool), 0) << "back in the pool";
    }
    Object::DestroyImmediate(wall);
  }
}

// Scraping along a wall throws sparks from the contacts while the car slides past fast enough,
// unless the wall's layer is filtered out; when the scrape ends the sparks stop.
TEST_F(CollisionEffects, ScrapingAWallThrowsSparksFromTheContacts) {
  constexpr int kWallLayer = 9;
  for (const bool filtered : {false, true}) {
    Respawn();
    if (filtered) Effects().collisionFilter = ~LayerMask::Of(kWallLayer);
    GameObject* wall =
        GameObject::Create("Wall", Vector3{-2.1f, 0.8f, 60.f}, Quaternion::Identity());
    wall->AddComponent<BoxCollider>()->SetSize({1.f, 1.6f, 120.f});
    wall->SetLayer(kWallLayer);
    record_->throttleInput = 1.f;
    Drive(3.f);
    record_->throttleInput = 0.6f;
    record_->steerInput = -0.15f;
    int sparking = 0;
    for (int frame = 0; frame < 50 * 4; ++frame) {
      Drive(0.02f);
      sparking = std::max(sparking, Playing(Effects().scratchParticlesPool));
    }
    SCOPED_TRACE(filtered);
    if (filtered) {
      EXPECT_EQ(sparking, 0);
    } else {
      EXPECT_GE(sparking, 1);
    }
    record_->steerInput = 0.5f;
    Drive(1.5f);
    EXPECT_EQ(Playing(Effects().scratchParticlesPool), 0) << "steered off the wall";
    Object::DestroyImmediate(wall);
  }
}

// The exhaust of a floating scripted car whose speed and engine the test sets.
class ExhaustEffects : public testing::VehicleTest {
 protected:
  void SetUp() override {
    Settings().overrideBehavior = false;
    rig_ = ScriptedCar::Build({.powertrain = true});
    rig_.rear->isPower = true;
    rig_.engine->overrideEngineRPM = true;
    rig_.engine->engineRPM = 900.f;
  }
  TORV_Exhaust* AddExhaust(bool smoke, bool flame) {
    LifeCycle::ConstructionScope building;
    GameObject* pipe = GameObject::Create("Exhaust", &rig_.car->GetTransform());
    if (smoke) pipe->AddComponent<ParticleSystem>();
    auto* exhaust = pipe->AddComponent<TORV_Exhaust>();
    exhaust->flameOnCutOff = true;
    if (flame) {
      GameObject* fire = GameObject::Create("Flame", &pipe->GetTransform());
      exhaust->flameParticles = fire->AddComponent<ParticleSystem>();
      fire->AddComponent<Light>();
    }
    return exhaust;
  }
  void Hold(float kmh, float throttle, float frames = 1) {
    record_->throttleInput = throttle;
    for (int i = 0; i < frames; ++i) {
      rig_.car->RigidBody()->SetVelocity({0.f, 0.f, kmh / 3.6f});
      rig_.input->OverrideInputs(record_);
      Step();
    }
  }
  ScriptedCar rig_;
  std::shared_ptr<TORV_Inputs> record_ = std::make_shared<TORV_Inputs>();
};

// Smoke only at low speed, thicker, faster and bigger with the throttle, each within its bounds.
TEST_F(ExhaustEffects, SmokesAtLowSpeedByTheThrottle) {
  TORV_Exhaust& exhaust = *AddExhaust(true, true);
  const ParticleSystem& smoke = *exhaust.GetGameObject().GetComponent<ParticleSystem>();
  struct Case {
    float kmh, throttle;
    bool smoking;
    float rate, speed, size;
  } cases[] = {
      {21.f, 0.5f, false, 0.f, 0.f, 0.f},
      {20.f, 0.5f, true, 10.f, 0.5f, 2.f},
      {20.f, 0.f, true, 5.f, 0.1f, 1.f},
      {-15.f, 1.f, true, 20.f, 1.f, 4.f},
  };
  for (const Case& c : cases) {
    Hold(c.kmh, c.throttle, 5);
    SCOPED_TRACE(c.kmh);
    EXPECT_NEAR(rig_.car->appliedThrottle, c.throttle, 1e-4f);
    ASSERT_EQ(smoke.IsEmitting(), c.smoking);
    if (!c.smoking) continue;
    EXPECT_NEAR(smoke.emission.rateOverTime, c.rate, 1e-4f);
    EXPECT_NEAR(smoke.main.startSpeed, c.speed, 1e-4f);
    EXPECT_NEAR(smoke.main.startSize, c.size, 1e-4f);
  }
  rig_.engine->engineRunning = false;
  Hold(10.f, 0.5f, 2);
  EXPECT_FALSE(smoke.IsEmitting());
}

// Lifting the throttle between 5000 and 5500 rpm pops flames for half a second (25 frames of
// 20 ms, the 26th just past it); an exhaust without a flame system only smokes.
TEST_F(ExhaustEffects, ALiftHighInTheRevsPopsFlamesForHalfASecond) {
  TORV_Exhaust& flaming = *AddExhaust(true, true);
  TORV_Exhaust& plain = *AddExhaust(true, false);
  struct Case {
    float rpm;
    int poppingFrames;
  } cases[] = {{5200.f, 25}, {5600.f, 0}, {4900.f, 0}};
  for (const Case& c : cases) {
    Hold(60.f, 1.f, 3);  // under load: the flame's timer starts again
    rig_.engine->engineRPM = c.rpm;
    int popping = 0;
    for (int frame = 0; frame < 50; ++frame) {
      Hold(60.f, 0.1f);
      if (flaming.popping) {
        ++popping;
        EXPECT_GE(flaming.flameLight->Intensity(), 0.75f);
        EXPECT_LE(flaming.flameLight->Intensity(), 3.f);
        EXPECT_TRUE(flaming.flameParticles->IsEmitting());
      }
      EXPECT_FALSE(plain.popping);
    }
    SCOPED_TRACE(c.rpm);
    EXPECT_EQ(popping, c.poppingFrames);
    EXPECT_EQ(flaming.flameLight->Intensity(), 0.f);
  }
}

TEST_F(ExhaustEffects, AnExhaustWithoutSmokeIsToldOnceAndSwitchedOff) {
  std::vector<std::string>& errors = Capture(LogLevel::Error);
  TORV_Exhaust& exhaust = *AddExhaust(false, true);
  Hold(10.f, 0.5f, 3);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(exhaust.IsEnabled());
}

// The demo car with its add-ons: its nitro and the list of its exhausts, which its sounds read.
class EquippedCarEffects : public testing::DemoCarTest {
 protected:
  EquippedCarEffects() {
    TORV_DemoCarAddons::Register();
    Object::DestroyImmediate(&car_->GetGameObject());
    car_ = Instantiate(TORV_DemoCarAddons::kName, Vector3{0, 0.6f, 0})
               ->GetComponent<TORV_CarController>();
  }
  const TORV_Exhaust& Exhaust() const { return *FindObjectOfType<TORV_Exhaust>(); }
  template <typename Record>
  AudioSource* SourceOf(Record TORV_Audio::*record) const {
    return (car_->VehicleAudio()->*record).audioSource.Get();
  }
};

TEST_F(EquippedCarEffects, TheExhaustsPopsAreHeard) {
  Step(3);
  TORV_Engine& engine = *car_->Engine();
  engine.overrideEngineRPM = true;
  engine.engineRPM = 5200.f;
  Drive(0.1f);
  EXPECT_TRUE(Exhaust().popping);
  const AudioSource* pops = car_->VehicleAudio()->exhaustFlameSound.audioSource.Get();
  ASSERT_NE(pops, nullptr);
  EXPECT_TRUE(pops->IsPlaying());
  EXPECT_EQ(pops->Volume(), 1.f);
  Drive(1.f);
  EXPECT_FALSE(Exhaust().popping);
  EXPECT_FALSE(pops->IsPlaying());
}

// Nitro burns a blue flame whatever the engine speed, and is heard while it fires.
TEST_F(EquippedCarEffects, NitroBurnsBlueAndIsHeard) {
  record_->throttleInput = 1.f;
  Drive(1.f);
  record_->nosInput = 1.f;
  Drive(0.3f);
  ASSERT_EQ(car_->nosActive, 1.f);
  EXPECT_TRUE(Exhaust().popping);
  EXPECT_EQ(Exhaust().flameParticles->main.startColor, Exhaust().boostFlameColor);
  EXPECT_EQ(Exhaust().flameLight->GetColor(), Exhaust().boostFlameColor);
  ASSERT_NE(SourceOf(&TORV_Audio::nosSound), nullptr);
  EXPECT_EQ(SourceOf(&TORV_Audio::nosSound)->Volume(), 1.f);
  record_->nosInput = 0.f;
  Drive(0.2f);
  EXPECT_EQ(SourceOf(&TORV_Audio::nosSound)->Volume(), 0.f);
}

}  // namespace
}  // namespace vex
