#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine_handle.hpp"
#include "game/vehicle/audio/sound_records.hpp"
#include "game/vehicle/core/component.hpp"

namespace vex {

class Collision;
class TORV_Engine;

// Every sound of the vehicle but the tyres' skids and bumps: four engine layers, engine start,
// gear shifts, turbo and blow-off, reverse whine, brakes, a flat tyre, nitro, exhaust pops, wind,
// crashes, and a tyre going flat or being pumped up. Each source is made the first frame its
// record has a clip, under this object's audio container; looping sounds follow the vehicle's
// state every frame, event sounds play one clip when their event comes. Switching the component
// off silences its sources; switching it on gives them back as they were.
class TORV_Audio : public TORV_Component {
 public:
  // Called by the car controller when a collision begins: a clip at the first contact, as loud
  // as the impulse (full at 20000 N·s).
  void PlayCrashSound(const Collision& collision);
  void PlayDeflateSound();
  void PlayInflateSound();
  // The set-up a new vehicle gets (the editor's reset): four engine layers over the rev range
  // and every record with the settings' default clips.
  void Reset();

  std::shared_ptr<AudioMixerGroup> audioMixer;
  std::vector<EngineSound> engineSounds = std::vector<EngineSound>(4);
  EngineStart engineStart;
  GearboxSound gearboxSound;
  int lastGear = 0;
  CrashSound crashSound;
  ReverseSound reverseSound;
  WindSound windSound;
  BrakeSound brakeSound;
  NosSound nosSound;
  TurboSound turboSound;
  ExhaustFlameSound exhaustFlameSound;
  BlowSound blowSound;
  DeflateSound deflateSound;
  InflateSound inflateSound;
  std::optional<FlatSound> flatSound;
  std::vector<Ref<AudioSource>> allAudioSources;
  std::vector<bool> audioStatesBeforeDisabling;

 protected:
  bool RegisterInto(TORV_MainComponent& car) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Engine();
  void EngineLayer(EngineSound& layer, const TORV_CarController& car);
  void Turbo(const TORV_Engine& engine);
  void BlowOff(const TORV_Engine& engine);
  void GearboxAndReverse();
  void BrakeAndFlat();
  void Brake();
  void Flat();
  void NosAndExhaust();
  void Wind();
  void GatherSources();
  // A source of this component made as its records' sources are, placed at `localPosition`.
  AudioSource* Create(const std::shared_ptr<AudioClip>& clip, const Vector3& localPosition,
                      float minDistance, float maxDistance, float volume, bool loop, bool play,
                      bool destroyAfterClip);
  // The same at the record's place and distances.
  template <class Record>
  AudioSource* CreateFor(const Record& record, const std::shared_ptr<AudioClip>& clip, float volume,
                         bool loop, bool play, bool destroyAfterClip);
  // A looping sound that follows the car: its source, or none in the frame it is made (silent
  // and playing).
  AudioSource* Following(OneClipSound& record);
  AudioSource* PlayOnce(const std::shared_ptr<AudioClip>& clip, const Vector3& localPosition);

  RoutineHandle gathering_;
};

}  // namespace vex
