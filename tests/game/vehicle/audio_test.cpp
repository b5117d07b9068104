#include "game/vehicle/audio/audio.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_mixer.hpp"
#include "engine/core/object_queries.hpp"
#include "engine/physics/collision.hpp"
#include "game/vehicle_setup/scene/events.hpp"
#include "tests/game/vehicle/vehicle_fixture.hpp"

namespace vex {
namespace {

constexpr int kRate = 44100;

// Half a second of the mix, left channel.
std::vector<float> MixLeft(AudioMixer& mixer, float seconds = 0.5f) {
  std::vector<float> stereo(2 * static_cast<std::size_t>(seconds * kRate));
  mixer.Mix(stereo);
  std::vector<float> left(stereo.size() / 2);
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
  return left;
}

// The amplitude of the tone at `hertz` in `samples` (a Hann-windowed correlation, so that tones
// a few tens of hertz away do not leak in).
float ToneAmplitude(const std::vector<float>& samples, float hertz) {
  double re = 0.0;
  double im = 0.0;
  double window = 0.0;
  const double n = static_cast<double>(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double w = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / n);
    const double phase = 2.0 * std::numbers::pi * hertz * static_cast<double>(i) / kRate;
    re += samples[i] * w * std::cos(phase);
    im += samples[i] * w * std::sin(phase);
    window += w;
  }
  return static_cast<float>(2.0 * std::sqrt(re * re + im * im) / window);
}

float Rms(const std::vector<float>& samples) {
  double sum = 0.0;
  for (float s : samples) sum += static_cast<double>(s) * s;
  return samples.empty() ? 0.f
                         : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// The sources whose clip's name starts with `prefix`.
std::vector<AudioSource*> SourcesPlaying(const std::string& prefix) {
  std::vector<AudioSource*> found;
  for (AudioSource* source : FindObjectsOfType<AudioSource>()) {
    if (source->Clip() && source->Clip()->Name().rfind(prefix, 0) == 0) found.push_back(source);
  }
  return found;
}

class VehicleAudio : public testing::DemoCarTest {
 protected:
  TORV_Audio& Audio() { return *car_->VehicleAudio(); }
  // Every other sound of the scene quiet, so that the mix holds only what a test listens to.
  static void MuteAllBut(const std::string& prefix) {
    for (AudioSource* source : FindObjectsOfType<AudioSource>(true)) {
      const bool kept = source->Clip() && source->Clip()->Name().rfind(prefix, 0) == 0;
      source->SetMute(!kept);
    }
  }
};

// Each layer's on and off clip is a pure tone of its own, so the mix tells every layer's share.
TEST_F(VehicleAudio, EngineLayersCrossFadeByEngineSpeedAndThrottle) {
  constexpr float kOn[4] = {200.f, 300.f, 500.f, 700.f};
  constexpr float kOff[4] = {230.f, 340.f, 560.f, 780.f};
  constexpr float kAmplitude = 0.5f;
  for (int i = 0; i < 4; ++i) {
    EngineSound& layer = Audio().engineSounds[static_cast<std::size_t>(i)];
    layer.audioClipOn = AudioClip::Tone("LayerOn" + std::to_string(i), kOn[i], 1.f, kAmplitude);
    layer.audioClipOff = AudioClip::Tone("LayerOff" + std::to_string(i), kOff[i], 1.f, kAmplitude);
  }
  TORV_Engine& engine = *car_->Engine();
  engine.overrideEngineRPM = true;
  // The default layers: 0..3000 at 0.55, 2000..6000 at 0.65, 6000..8000 at 0.75, 0..800 at 0.75.
  struct Case {
    float rpm, throttle;
    float on[4];  // each layer's volume before the throttle splits it
  } cases[] = {
      {4000.f, 1.f, {0.55f * 2.f / 3.f, 0.65f * 0.5f, 0.f, 0.f}},
      {4000.f, 0.25f, {0.55f * 2.f / 3.f, 0.65f * 0.5f, 0.f, 0.f}},
      {3000.f, 1.f, {0.55f, 0.65f * 0.25f, 0.f, 0.f}},
      {700.f, 0.f, {0.55f * 700.f / 3000.f, 0.f, 0.f, 0.75f * 700.f / 800.f}},
      {7000.f, 0.5f, {0.f, 0.65f * 0.75f, 0.75f * 0.5f, 0.f}},
  };
  for (const Case& c : cases) {
    engine.engineRPM = c.rpm;
    engine.fuelInput = c.throttle;
    Step(3);
    MuteAllBut("Layer");
    AudioMixer mixer(kRate);
    const std::vector<float> heard = MixLeft(mixer);
    const float pitch = 0.85f + 0.8f * std::min(c.rpm / engine.maxEngineRPM, 1.f);
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(::testing::Message()
                   << c.rpm << " rpm, throttle " << c.throttle << ", layer " << i);
      EXPECT_NEAR(ToneAmplitude(heard, kOn[i] * pitch), kAmplitude * c.on[i] * c.throttle, 0.01f);
      EXPECT_NEAR(ToneAmplitude(heard, kOff[i] * pitch), kAmplitude * c.on[i] * (1.f - c.throttle),
                  0.01f);
    }
  }
}

TEST_F(VehicleAudio, ALayerWhoseRangeHasNoWidthKeepsAVolume) {
  EngineSound& layer = Audio().engineSounds[2];
  layer.minRPM = layer.maxRPM = 6000.f;
  TORV_Engine& engine = *car_->Engine();
  engine.overrideEngineRPM = true;
  engine.fuelInput = 1.f;
  for (const float rpm : {5000.f, 6000.f, 6500.f}) {
    engine.engineRPM = rpm;
    Step(2);
    ASSERT_TRUE(layer.audioSourceOn);
    EXPECT_TRUE(std::isfinite(layer.audioSourceOn->Volume())) << rpm;
    EXPECT_EQ(layer.audioSourceOn->Volume(), 0.f) << rpm;
  }
}

// The demo car's own sounds: the engine is heard, louder under load than coasting.
TEST_F(VehicleAudio, TheDemoCarsEngineIsHeard) {
  record_->throttleInput = 1.f;
  Drive(3.f);
  MuteAllBut("Engine");
  AudioMixer mixer(kRate);
  const float underLoad = Rms(MixLeft(mixer));
  record_->throttleInput = 0.f;
  Drive(0.2f);
  AudioMixer coasting(kRate);
  const float offLoad = Rms(MixLeft(coasting));
  EXPECT_GT(underLoad, 0.05f);
  EXPECT_GT(offLoad, 0.01f);
  EXPECT_GT(underLoad, offLoad);
}

// A scripted car's rear wheel skids on asphalt as hard as the test says: the skid is heard in
// proportion to the slip above the ground's threshold (0.25), not below it.
TEST_F(VehicleAudio, TheSkidIsAsLoudAsTheSlipAboveTheThreshold) {
  Settings().overrideBehavior = false;
  testing::ScriptedCar rig = testing::ScriptedCar::Build({.powertrain = false});
  rig.car->GetGameObject().GetTransform().SetPosition({50.f, 0.f, 0.f});
  rig.car->RigidBody()->SetVelocity({0.f, 0.f, 10.f});
  float previous = -1.f;
  for (const float slip : {0.2f, 0.45f, 0.65f, 0.85f}) {
    rig.Ground(road_, slip, 0.f);
    RunSeconds(1.f);  // the wheel smooths its slip
    MuteAllBut("SkidAsphalt");
    for (ScriptedWheel* other : {rig.physics[0], rig.physics[1], rig.physics[3]}) {
      other->GetGameObject().GetComponent<TORV_WheelCollider>()->skidAudioSource->SetMute(true);
    }
    AudioSource& skid = *rig.wheels[2]->skidAudioSource;
    AudioMixer mixer(kRate);
    const float heard = Rms(MixLeft(mixer));
    const float share = std::clamp(rig.wheels[2]->totalSlip - 0.25f, 0.f, 1.f);
    SCOPED_TRACE(slip);
    EXPECT_NEAR(skid.Volume(), share, 1e-3f);
    if (slip < 0.25f) {
      EXPECT_LT(heard, 1e-4f);
    } else {
      EXPECT_GT(heard, previous * 1.2f);
    }
    previous = heard;
  }
}

// Driving into a wall: one crash for the impact, as loud as its impulse; leaning on the wall
// afterwards plays no more.
TEST_F(VehicleAudio, EachImpactPlaysOneCrashAsLoudAsItsImpulse) {
  GameObject* wall = GameObject::Create("Wall", Vector3{0.f, 1.f, 30.f}, Quaternion::Identity());
  wall->AddComponent<BoxCollider>()->SetSize({20.f, 2.f, 1.f});
  float impulse = -1.f;
  auto hits =
      TORV_Events::onTORVCollision.Subscribe([&](TORV_CarController*, const Collision& collision) {
        if (impulse < 0.f && collision.GetGameObject() == wall) {
          impulse = collision.GetImpulse().Magnitude();
        }
      });
  record_->throttleInput = 1.f;
  for (int frame = 0; frame < 50 * 6 && impulse < 0.f; ++frame) Drive(0.02f);
  ASSERT_GT(impulse, 0.f) << "the car reaches the wall";
  Drive(0.1f);
  std::vector<AudioSource*> crashes = SourcesPlaying("Crash");
  ASSERT_EQ(crashes.size(), 1u);
  EXPECT_NEAR(crashes.front()->Volume(), std::min(1.f, impulse / 20000.f), 1e-4f);
  EXPECT_EQ(crashes.front()->PlayCount(), 1u);
  MuteAllBut("Crash");
  AudioMixer mixer(kRate);
  EXPECT_GT(Rms(MixLeft(mixer, 0.2f)), 0.01f);
  Drive(1.5f);  // pushing on against the wall
  EXPECT_LE(SourcesPlaying("Crash").size(), 1u);
}

// Reverse whine, wind and brakes follow the car as the design gives them.
TEST_F(VehicleAudio, ReverseWindAndBrakesFollowTheCar) {
  Step(2);
  struct Case {
    float forwardSpeed;  // m/s
    float reverse, wind;
  } cases[] = {
      {-20.f / 3.6f, 0.5f, 20.f / 200.f * 0.1f * 0.2f},
      {100.f / 3.6f, 0.f, 0.5f * 0.1f * 0.2f},
  };
  Rigidbody& body = *car_->RigidBody();
  for (const Case& c : cases) {
    body.SetVelocity({0.f, 0.f, c.forwardSpeed});
    Step();
    SCOPED_TRACE(c.forwardSpeed);
    EXPECT_NEAR(Audio().reverseSound.audioSource->Volume(), c.reverse, 0.02f);
    EXPECT_NEAR(Audio().reverseSound.audioSource->Pitch(), 0.8f + 0.2f * c.reverse / 1.f, 0.01f);
    EXPECT_NEAR(Audio().windSound.audioSource->Volume(), c.wind, 5e-4f);
  }
  // Braking hard while the front wheels roll forwards.
  record_->throttleInput = 1.f;
  Drive(3.f);
  record_->throttleInput = 0.f;
  record_->brakeInput = 1.f;
  Drive(0.1f);
  EXPECT_GT(Audio().brakeSound.audioSource->Volume(), 0.1f);
  record_->brakeInput = 0.f;
  Drive(0.1f);
  EXPECT_EQ(Audio().brakeSound.audioSource->Volume(), 0.f);
}

TEST_F(VehicleAudio, SwitchedOffItIsSilentAndSwitchedOnItSoundsAsBefore) {
  Audio().SetEnabled(false);
  Audio().SetEnabled(true);
  Step();
  EXPECT_TRUE(Audio().allAudioSources.empty()) << "gathered 0.1 s after the start";
  record_->throttleInput = 0.6f;
  Drive(1.f);
  ASSERT_FALSE(Audio().allAudioSources.empty());
  // The tyres' skids are the wheels' own sounds, not the audio component's.
  for (const Ref<TORV_WheelCollider>& wheel : car_->AllWheelColliders()) {
    wheel->skidAudioSource->SetMute(true);
  }
  const auto heard = [] {
    AudioMixer mixer(kRate);
    return Rms(MixLeft(mixer, 0.2f));
  };
  EXPECT_GT(heard(), 0.01f);
  Audio().SetEnabled(false);
  EXPECT_LT(heard(), 1e-4f);
  Audio().SetEnabled(true);
  Drive(0.1f);
  EXPECT_GT(heard(), 0.01f);
}

TEST_F(VehicleAudio, AFlatTyreIsHeardHissingAndRolling) {
  record_->throttleInput = 0.5f;
  Drive(2.f);
  TORV_WheelCollider& wheel = *car_->AllWheelColliders()[2];
  wheel.Deflate();
  EXPECT_EQ(SourcesPlaying("Deflate").size(), 1u);
  Drive(0.5f);
  ASSERT_TRUE(Audio().flatSound && Audio().flatSound->audioSource);
  EXPECT_TRUE(Audio().flatSound->audioSource->IsPlaying());
  EXPECT_GT(Audio().flatSound->audioSource->Volume(), 0.f);
  wheel.Inflate();
  Drive(0.1f);
  EXPECT_EQ(SourcesPlaying("Inflate").size(), 1u);
  EXPECT_FALSE(Audio().flatSound->audioSource->IsPlaying());
}

}  // namespace
}  // namespace vex
