/*
 * Exercises lights, scene and quality settings, and the life of particles over simulated frames.
 * Values out of range are expected to be clamped or ignored, and a light that is destroyed or
 * inactive drops out of what the static queries return. The particle tests run on a simulated
 * clock of 0.125 seconds per frame, so emission, ageing and flight can be worked out frame by
 * frame. Settings that must be in place before a system wakes are made while its object is
 * inactive.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/quality_settings.hpp"
#include "engine/render/render_settings.hpp"
#include "engine/runtime/runtime.hpp"
#include "engine/time/time.hpp"

namespace vex {
namespace {

TEST(RenderLighting, LightsFlaresAndTheSceneSettings) {
  Runtime runtime;
  GameObject* lamp = GameObject::Create("head lamp");
  auto* light = lamp->AddComponent<Light>();
  light->SetType(LightType::Spot);
  light->SetSpotAngle(60.f);
  light->SetIntensity(-3.f);
  EXPECT_FLOAT_EQ(light->Intensity(), 0.f) << "no negative light";
  light->SetFlare(std::make_shared<Flare>("lamp glow"));
  light->SetRenderMode(LightRenderMode::ForceVertex);
  light->SetFlare(nullptr);
  EXPECT_EQ(light->GetFlare(), nullptr) << "the flare can be taken off";
  // The flare sits on a child of the lamp, so GetComponentInChildren has to go down the hierarchy
  // to find it.
  GameObject* glow = GameObject::Create("glow", &lamp->GetTransform());
  glow->AddComponent<LensFlare>()->SetBrightness(0.4f);
  EXPECT_FLOAT_EQ(lamp->GetComponentInChildren<LensFlare>()->Brightness(), 0.4f);

  RenderSettings::SetFog(true);
  RenderSettings::SetFogMode(FogMode::Linear);
  RenderSettings::SetFogStartDistance(50.f);
  RenderSettings::SetFogEndDistance(400.f);
  // A negative density is stored as 0, the same rule as for the light's intensity above.
  RenderSettings::SetFogDensity(-1.f);
  RenderSettings::SetAmbientSkyColor(Color::FromBytes(40, 60, 90));
  RenderSettings::SetSkybox(Material::Create("Skybox/Night"));
  GameObject* sunObject = GameObject::Create("sun");
  auto* sun = sunObject->AddComponent<Light>();
  sun->SetType(LightType::Directional);
  RenderSettings::SetSun(sun);
  EXPECT_TRUE(RenderSettings::Fog());
  EXPECT_EQ(RenderSettings::GetFogMode(), FogMode::Linear);
  EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.f);
  EXPECT_EQ(RenderSettings::Skybox()->ShaderName(), "Skybox/Night");
  EXPECT_EQ(RenderSettings::Sun(), sun);
  // The destruction takes effect within the call, so no step is needed before Sun() reads null and
  // AllLights() lists just the lamp's light.
  Object::DestroyImmediate(sunObject);
  EXPECT_EQ(RenderSettings::Sun(), nullptr) << "a destroyed sun is no sun";

  EXPECT_EQ(Light::AllLights(), std::vector<Light*>{light});
  lamp->SetActive(false);
  EXPECT_TRUE(Light::AllLights().empty()) << "only lights that shine are drawn";
}

TEST(RenderQuality, LevelsBySetIndex) {
  EXPECT_EQ(QualitySettings::LevelCount(), 6);
  QualitySettings::SetQualityLevel(3, true);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3);
  // With six levels the valid indices are 0 to 5, so these two calls try one value beyond each
  // end.
  QualitySettings::SetQualityLevel(9);
  QualitySettings::SetQualityLevel(-1);
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 3) << "levels that do not exist are refused";
  QualitySettings::SetQualityLevel(1, false);
  EXPECT_FALSE(QualitySettings::LastChangeAppliedExpensiveChanges());
  // Two names make two levels, and index 1 is still valid, so the current level survives the
  // shorter list.
  QualitySettings::SetNames({"Low", "High"});
  EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
}

TEST(RenderParticles, EmitWhilePlayingAndLetParticlesLiveOnAfterStop) {
  // A frame of 0.125 seconds is exact in binary floating point, so eight frames add up to exactly
  // one second and the counts below do not hang on rounding.
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f});
  GameObject* exhaust = GameObject::Create("exhaust");
  // Inactive while the component is added and configured, so that waking, and the automatic play
  // that comes with it, happens with lifetime and rate already set.
  exhaust->SetActive(false);
  auto* smoke = exhaust->AddComponent<ParticleSystem>();
  smoke->main.startLifetime = 1.f;
  smoke->emission.rateOverTime = 16.f;  // two per frame
  exhaust->SetActive(true);
  EXPECT_TRUE(smoke->IsPlaying()) << "plays on awake";
  // Each frame emits 16 * 0.125 = 2 particles, which gives 8 after four frames. The pair from
  // frame 1 reaches its one second at frame 9, so the count holds through frame 8, falls to 6, and
  // is 0 after frame 12.
  runtime.RunFrames(4);
  EXPECT_EQ(smoke->ParticleCount(), 8);
  smoke->Stop();
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_TRUE(smoke->IsAlive());
  runtime.RunFrames(4);
  EXPECT_EQ(smoke->ParticleCount(), 8) << "no new ones, and the old ones live on";
  runtime.Step();
  EXPECT_EQ(smoke->ParticleCount(), 6) << "the first two lived their second";
  runtime.RunFrames(3);
  EXPECT_EQ(smoke->ParticleCount(), 0);
  EXPECT_FALSE(smoke->IsAlive());

  smoke->emission.enabled = false;
  smoke->Play();
  runtime.RunFrames(2);
  EXPECT_EQ(smoke->ParticleCount(), 0) << "emission off";
  smoke->main.maxParticles = 5;
  // Emit works although the emission module is off, but it respects maxParticles, so 5 of the 9
  // are made.
  smoke->Emit(9);
  EXPECT_EQ(smoke->ParticleCount(), 5) << "capped";

  // The wind makes the particles bigger; a frozen game freezes them.
  smoke->main.startSize = 2.5f;
  Time::SetTimeScale(0.f);
  // Twenty frames would be 2.5 seconds, well past the one-second lifetime, so the five survive
  // only because ageing follows scaled time.
  runtime.RunFrames(20);
  EXPECT_EQ(smoke->ParticleCount(), 5);
}

// Particles leave from where the system is, inside its cone, and fly on in world space when the
// system moves away.
TEST(RenderParticles, ParticlesFlyFromTheSystemInsideItsCone) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f});
  GameObject* pipe = GameObject::Create("exhaust pipe");
  // The 90 degree yaw turns forward from +z to +x, which is why directions are compared with
  // Vector3::Right() below.
  pipe->GetTransform().SetPositionAndRotation({2, 0.5f, -1}, Quaternion::Euler(0, 90, 0));
  auto* smoke = pipe->AddComponent<ParticleSystem>();
  // The object was active when the component was added, so the system is stopped to keep automatic
  // emission from adding to the 50 made by hand.
  smoke->Stop();
  smoke->main.startSpeed = 4.f;
  smoke->shape.angle = 20.f;
  smoke->Emit(50);
  ASSERT_EQ(smoke->Particles().size(), 50u);
  // Moved before the step, so particles tied to the transform would end up about 98 units away
  // from where they are expected.
  pipe->GetTransform().SetPosition({100, 0, 0});
  runtime.Step();
  // The dot product of unit vectors is the cosine of the angle between them, so staying within 20
  // degrees means a value of at least about 0.94.
  const float minCos = std::cos(20.f * Mathf::Deg2Rad) - 1e-4f;
  for (const auto& particle : smoke->Particles()) {
    EXPECT_NEAR(particle.velocity.Magnitude(), 4.f, 1e-4f);
    EXPECT_GE(Vector3::Dot(particle.velocity.Normalized(), Vector3::Right()), minCos);
    const Vector3 flown = particle.position - Vector3{2, 0.5f, -1};
    EXPECT_NEAR(flown.Magnitude(), 0.5f, 1e-4f) << "one frame at 4 m/s, from where it left";
  }
}

TEST(RenderParticles, AOneShotSystemStopsAfterItsDuration) {
  Runtime runtime(Runtime::Settings{.simulatedClock = true, .frameTime = 0.125f});
  GameObject* sparks = GameObject::Create("sparks");
  sparks->SetActive(false);
  auto* burst = sparks->AddComponent<ParticleSystem>();
  burst->main.loop = false;
  burst->main.duration = 0.5f;
  burst->main.playOnAwake = false;
  GameObject* child = GameObject::Create("embers", &sparks->GetTransform());
  auto* embers = child->AddComponent<ParticleSystem>();
  embers->main.playOnAwake = false;
  sparks->SetActive(true);
  EXPECT_FALSE(burst->IsPlaying());
  burst->Play();
  EXPECT_TRUE(embers->IsPlaying()) << "children play along";
  // Four frames make 0.5 seconds, the full duration, and with loop off the parent ends by itself.
  // Unlike Play(), that natural end does not spread to the child.
  runtime.RunFrames(4);
  EXPECT_FALSE(burst->IsPlaying());
  EXPECT_TRUE(embers->IsPlaying());
  burst->Stop(true, ParticleSystem::StopBehavior::StopEmittingAndClear);
  EXPECT_EQ(embers->ParticleCount(), 0);
}

}  // namespace
}  // namespace vex
