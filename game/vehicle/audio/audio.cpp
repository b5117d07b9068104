#include "game/vehicle/audio/audio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics/collision.hpp"
#include "game/vehicle/addons/exhausts.hpp"
#include "game/vehicle/addons/nos.hpp"
#include "game/vehicle/core/audio_source_factory.hpp"
#include "game/vehicle/core/car_controller.hpp"
#include "game/vehicle/particles/exhaust.hpp"
#include "game/vehicle/powertrain/other_addons.hpp"
#include "game/vehicle_setup/settings/settings.hpp"

namespace vex {
namespace {

float Clamp01(float value) {
  return std::clamp(value, 0.f, 1.f);
}

// How far `rise` has come across a range `width` wide, 0..1. A range of no width is a step at its
// edge, so that a layer whose lowest and highest speeds are equal gets a volume and not NaN.
float Across(float rise, float width) {
  if (width > 0.f) return Clamp01(rise / width);
  return rise > 0.f ? 1.f : 0.f;
}

const std::shared_ptr<AudioClip>& AnyOf(const std::vector<std::shared_ptr<AudioClip>>& clips) {
  return clips[static_cast<std::size_t>(Random::Range(0, static_cast<int>(clips.size())))];
}

// Each layer's speeds, loudness and default clips.
struct LayerPreset {
  float minRPM, maxRPM, maxVolume;
  std::shared_ptr<AudioClip> TORV_Settings::*on;
  std::shared_ptr<AudioClip> TORV_Settings::*off;
};

}  // namespace

bool TORV_Audio::RegisterInto(TORV_MainComponent& car) {
  car.vehicleAudio = this;
  return true;
}

AudioSource* TORV_Audio::Create(const std::shared_ptr<AudioClip>& clip,
                                const Vector3& localPosition, float minDistance, float maxDistance,
                                float volume, bool loop, bool play, bool destroyAfterClip) {
  AudioSource* source = TORV_AudioSourceFactory::CreateAudioSource(
      audioMixer, GetGameObject(), clip->Name(), minDistance, maxDistance, volume, clip, loop, play,
      destroyAfterClip);
  source->GetTransform().SetLocalPosition(localPosition);
  return source;
}

template <class Record>
AudioSource* TORV_Audio::CreateFor(const Record& record, const std::shared_ptr<AudioClip>& clip,
                                   float volume, bool loop, bool play, bool destroyAfterClip) {
  return Create(clip, record.localPosition, record.minDistance, record.maxDistance, volume, loop,
                play, destroyAfterClip);
}

AudioSource* TORV_Audio::Following(OneClipSound& record) {
  if (AudioSource* source = record.audioSource.Get()) return source;
  record.audioSource = CreateFor(record, record.audioClips, 0.f, true, true, false);
  return nullptr;
}

void TORV_Audio::Start() {
  // Sources made in the first frames are gathered too.
  gathering_ = Invoke(0.1f, [this] { GatherSources(); });
}

void TORV_Audio::GatherSources() {
  allAudioSources.clear();
  for (AudioSource* source : GetGameObject().GetComponentsInChildren<AudioSource>(true)) {
    allAudioSources.emplace_back(source);
  }
}

void TORV_Audio::OnDisable() {
  TORV_Component::OnDisable();
  audioStatesBeforeDisabling.clear();
  if (allAudioSources.empty()) return;
  audioStatesBeforeDisabling.resize(allAudioSources.size());
  for (std::size_t i = 0; i < allAudioSources.size(); ++i) {
    AudioSource* source = allAudioSources[i].Get();
    audioStatesBeforeDisabling[i] = source && source->GetGameObject().IsActiveSelf();
  }
  for (const Ref<AudioSource>& source : allAudioSources) {
    if (source) source->GetGameObject().SetActive(false);
  }
}

void TORV_Audio::OnEnable() {
  TORV_Component::OnEnable();
  if (allAudioSources.empty() || audioStatesBeforeDisabling.size() != allAudioSources.size()) {
    return;
  }
  for (std::size_t i = 0; i < allAudioSources.size(); ++i) {
    if (AudioSource* source = allAudioSources[i].Get()) {
      source->GetGameObject().SetActive(audioStatesBeforeDisabling[i]);
    }
  }
}

void TORV_Audio::Update() {
  Engine();
  GearboxAndReverse();
  BrakeAndFlat();
  NosAndExhaust();
  Wind();
}

void TORV_Audio::Engine() {
  TORV_CarController* car = CarController();
  TORV_Engine* engine = car ? car->Engine() : nullptr;
  if (!engine) return;
  if (engineStart.audioClips) {
    if (!engineStart.audioSource) {
      engineStart.audioSource = CreateFor(engineStart, engineStart.audioClips,
                                          engineStart.maxVolume, false, false, false);
    }
    AudioSource* start = engineStart.audioSource.Get();
    if (start && !start->IsPlaying() && car->engineStarting) start->Play();
  }
  for (EngineSound& layer : engineSounds) EngineLayer(layer, *car);
  Turbo(*engine);
  BlowOff(*engine);
}

void TORV_Audio::EngineLayer(EngineSound& layer, const TORV_CarController& car) {
  const auto keepPlaying = [&](Ref<AudioSource>& slot, const std::shared_ptr<AudioClip>& clip) {
    if (!slot && clip) {
      slot = Create(clip, layer.localPosition, layer.minDistance, layer.maxDistance, 0.f, true,
                    false, false);
    }
    if (AudioSource* source = slot.Get(); source && !source->IsPlaying()) source->Play();
    return slot.Get();
  };
  AudioSource* on = keepPlaying(layer.audioSourceOn, layer.audioClipOn);
  AudioSource* off = keepPlaying(layer.audioSourceOff, layer.audioClipOff);
  if (!on || !off) return;
  const float rpm = car.engineRPM;
  const float range = layer.maxRPM - layer.minRPM;
  const float pitch =
      layer.minPitch + (layer.maxPitch - layer.minPitch) * Across(rpm, car.maxEngineRPM);
  float volume =
      layer.minVolume + (layer.maxVolume - layer.minVolume) * Across(rpm - layer.minRPM, range);
  // Above its range the layer fades out over a band as wide as the range.
  if (rpm >= layer.maxRPM) volume *= 1.f - Across(rpm - layer.maxRPM, range);
  on->SetPitch(pitch);
  on->SetVolume(volume * car.fuelInput);
  off->SetPitch(pitch);
  off->SetVolume(volume * (1.f - car.fuelInput));
}

void TORV_Audio::Turbo(const TORV_Engine& engine) {
  if (!turboSound.audioClips) return;
  if (AudioSource* source = Following(turboSound)) {
    source->SetVolume(turboSound.maxVolume *
                      Across(engine.turboChargePsi, engine.maxTurboChargePsi));
  }
}

void TORV_Audio::BlowOff(const TORV_Engine& engine) {
  if (blowSound.audioClips.empty()) return;
  AudioSource* source = blowSound.audioSource.Get();
  if (!source) {
    blowSound.audioSource = CreateFor(blowSound, blowSound.audioClips.front(), blowSound.maxVolume,
                                      false, false, false);
  } else if (engine.turboBlowOut && !source->IsPlaying()) {
    source->SetClip(AnyOf(blowSound.audioClips));
    source->Play();
  }
}

void TORV_Audio::GearboxAndReverse() {
  TORV_CarController* car = CarController();
  if (!car || !car->Gearbox()) return;
  if (!gearboxSound.audioClips.empty()) {
    if (lastGear != car->currentGear) {
      gearboxSound.audioSource = CreateFor(gearboxSound, AnyOf(gearboxSound.audioClips),
                                           gearboxSound.maxVolume, false, true, true);
    }
    lastGear = car->currentGear;
  }
  if (!reverseSound.audioClips) return;
  if (AudioSource* source = Following(reverseSound)) {
    const float backwards = Clamp01(car->speed / -40.f);
    source->SetVolume(backwards * reverseSound.maxVolume);
    source->SetPitch(reverseSound.minPitch +
                     (reverseSound.maxPitch - reverseSound.minPitch) * backwards);
  }
}

void TORV_Audio::BrakeAndFlat() {
  TORV_CarController* car = CarController();
  if (!car || car->AllWheelColliders().empty()) return;
  Brake();
  Flat();
}

void TORV_Audio::Brake() {
  if (!brakeSound.audioClips || brakeSound.audioClips->Length() <= 0.f) return;
  if (!brakeSound.audioSource) {
    brakeSound.audioSource = CreateFor(brakeSound, brakeSound.audioClips, 0.f, true, true, false);
  }
  const TORV_Axle* front = CarController()->FrontAxle();
  if (!front) return;
  TORV_WheelCollider* left = front->leftWheelCollider.Get();
  TORV_WheelCollider* right = front->rightWheelCollider.Get();
  const PhysicsWheel* leftPhysics = left ? left->GetPhysicsWheel() : nullptr;
  const PhysicsWheel* rightPhysics = right ? right->GetPhysicsWheel() : nullptr;
  if (!leftPhysics || !rightPhysics) return;
  const float braking = Across(leftPhysics->GetBrakeTorque() + rightPhysics->GetBrakeTorque(),
                               2.f * front->maxBrakeTorque);
  // Heard only while the front wheels roll forwards.
  const float rolling = Clamp01((leftPhysics->GetRpm() + rightPhysics->GetRpm()) * 0.5f / 50.f);
  if (AudioSource* source = brakeSound.audioSource.Get()) {
    source->SetVolume(brakeSound.maxVolume * Clamp01(braking * rolling));
  }
}

void TORV_Audio::Flat() {
  if (!flatSound || !flatSound->audioClips) return;
  TORV_CarController& car = *CarController();
  const auto& wheels = car.AllWheelColliders();
  const bool anyFlat = std::any_of(wheels.begin(), wheels.end(),
                                   [](const auto& wheel) { return wheel && wheel->deflated; });
  AudioSource* source = flatSound->audioSource.Get();
  if (anyFlat) {
    if (!source) {
      flatSound->audioSource = Create(flatSound->audioClips, flatSound->localPosition, 1.f, 15.f,
                                      0.f, true, false, false);
      return;
    }
    source->SetVolume(std::min(1.f, std::abs(car.wheelDrivenEngineRPM * 0.001f)) *
                      (car.IsGrounded() ? 1.f : 0.f));
    if (!source->IsPlaying()) source->Play();
  } else if (source && source->IsPlaying()) {
    source->Stop();
  }
}

void TORV_Audio::NosAndExhaust() {
  TORV_CarController* car = CarController();
  TORV_OtherAddons* addons = car ? car->OtherAddons() : nullptr;
  if (!addons) return;
  if (const TORV_Nos* nitro = addons->GetNos(); nitro && nosSound.audioClips) {
    if (AudioSource* source = Following(nosSound)) {
      source->SetVolume(nitro->nosInUse ? nosSound.maxVolume : 0.f);
    }
  }
  // Only the first exhaust pops. The list is collected while it is empty, not every frame.
  TORV_Exhausts* list = addons->GetExhausts();
  if (!list) return;
  const std::vector<Ref<TORV_Exhaust>>& pipes =
      list->exhausts.empty() ? list->GetAllExhausts() : list->exhausts;
  const TORV_Exhaust* exhaust = pipes.empty() ? nullptr : pipes.front().Get();
  if (!exhaust || exhaustFlameSound.audioClips.empty()) return;
  AudioSource* source = exhaustFlameSound.audioSource.Get();
  if (!source) {
    exhaustFlameSound.audioSource =
        CreateFor(exhaustFlameSound, AnyOf(exhaustFlameSound.audioClips), 0.f, true, true, false);
    return;
  }
  if (!source->IsPlaying() && exhaust->popping) {
    source->SetClip(AnyOf(exhaustFlameSound.audioClips));
    source->SetVolume(exhaustFlameSound.maxVolume);
    source->Play();
  }
  if (source->IsPlaying() && !exhaust->popping) source->Stop();
}

void TORV_Audio::Wind() {
  if (!windSound.audioClips) return;
  if (AudioSource* source = Following(windSound)) {
    source->SetVolume(std::min(1.f, std::abs(CarController()->speed) / 200.f) *
                      windSound.maxVolume * 0.2f);
  }
}

void TORV_Audio::PlayCrashSound(const Collision& collision) {
  if (crashSound.audioClips.empty()) return;
  const float volume =
      std::min(1.f, collision.GetImpulse().Magnitude() / 20000.f) * crashSound.maxVolume;
  AudioSource* source =
      CreateFor(crashSound, AnyOf(crashSound.audioClips), volume, false, true, true);
  if (collision.ContactCount() > 0) {
    source->GetTransform().SetPosition(collision.GetContact(0).point);
  }
  crashSound.audioSource = source;
}

AudioSource* TORV_Audio::PlayOnce(const std::shared_ptr<AudioClip>& clip,
                                  const Vector3& localPosition) {
  return Create(clip, localPosition, 5.f, 50.f, 1.f, false, true, true);
}

void TORV_Audio::PlayDeflateSound() {
  if (deflateSound.audioClips) {
    deflateSound.audioSource = PlayOnce(deflateSound.audioClips, deflateSound.localPosition);
  }
}

void TORV_Audio::PlayInflateSound() {
  if (inflateSound.audioClips) {
    inflateSound.audioSource = PlayOnce(inflateSound.audioClips, inflateSound.localPosition);
  }
}

void TORV_Audio::Reset() {
  const TORV_Settings& defaults = Settings();
  const LayerPreset layers[4] = {
      {0.f, 3000.f, 0.55f, &TORV_Settings::engineLowClipOn, &TORV_Settings::engineLowClipOff},
      {2000.f, 6000.f, 0.65f, &TORV_Settings::engineMedClipOn, &TORV_Settings::engineMedClipOff},
      {6000.f, 8000.f, 0.75f, &TORV_Settings::engineHighClipOn, &TORV_Settings::engineHighClipOff},
      {0.f, 800.f, 0.75f, &TORV_Settings::engineIdleClipOn, &TORV_Settings::engineIdleClipOff},
  };
  engineSounds.assign(4, EngineSound());
  for (std::size_t i = 0; i < engineSounds.size(); ++i) {
    EngineSound& layer = engineSounds[i];
    layer.minDistance = 10.f;
    layer.maxDistance = 200.f;
    layer.minPitch = 0.85f;
    layer.maxPitch = 1.65f;
    layer.minRPM = layers[i].minRPM;
    layer.maxRPM = layers[i].maxRPM;
    layer.maxVolume = layers[i].maxVolume;
    layer.audioClipOn = defaults.*layers[i].on;
    layer.audioClipOff = defaults.*layers[i].off;
  }
  const auto take = [](auto& record, const auto& clips) {
    record = std::remove_reference_t<decltype(record)>();
    if (clips) record.audioClips = clips;
  };
  const auto takeList = [](auto& record, const std::vector<std::shared_ptr<AudioClip>>& clips) {
    record = std::remove_reference_t<decltype(record)>();
    if (!clips.empty()) record.audioClips = clips;
  };
  take(engineStart, defaults.engineStartClip);
  takeList(gearboxSound, defaults.gearClips);
  takeList(crashSound, defaults.crashClips);
  take(reverseSound, defaults.reversingClip);
  take(windSound, defaults.windClip);
  take(brakeSound, defaults.brakeClip);
  take(nosSound, defaults.NOSClip);
  takeList(exhaustFlameSound, defaults.exhaustFlameClips);
  take(turboSound, defaults.turboClip);
  takeList(blowSound, defaults.blowoutClip);
  take(deflateSound, defaults.wheelDeflateClip);
  take(inflateSound, defaults.wheelInflateClip);
  flatSound.emplace();
  take(*flatSound, defaults.wheelFlatClip);
}

}  // namespace vex
