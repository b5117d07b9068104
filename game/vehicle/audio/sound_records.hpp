#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/vector3.hpp"

namespace vex {

// One engine layer: an on clip (under load) and an off clip (coasting) that loop together at one
// pitch; the throttle cross-fades between them, and engine speed fades the layer in over its
// range and out again over a band as wide above it.
struct EngineSound {
  Ref<AudioSource> audioSourceOn;
  std::shared_ptr<AudioClip> audioClipOn;
  Ref<AudioSource> audioSourceOff;
  std::shared_ptr<AudioClip> audioClipOff;
  Vector3 localPosition{0.f, 0.f, 1.5f};
  float minPitch = 0.1f;
  float maxPitch = 1.f;
  float minRPM = 600.f;
  float maxRPM = 8000.f;
  float minDistance = 10.f;
  float maxDistance = 200.f;
  float minVolume = 0.f;
  float maxVolume = 1.f;
};

// A sound of one clip: where it sits on the vehicle, how far it carries, how loud it may get.
struct OneClipSound {
  Ref<AudioSource> audioSource;
  std::shared_ptr<AudioClip> audioClips;
  Vector3 localPosition;
  float minDistance = 10.f;
  float maxDistance = 100.f;
  float maxVolume = 1.f;
};

// A sound that picks one clip of a list at random each time it plays.
struct ClipListSound {
  Ref<AudioSource> audioSource;
  std::vector<std::shared_ptr<AudioClip>> audioClips;
  Vector3 localPosition;
  float minDistance = 10.f;
  float maxDistance = 100.f;
  float maxVolume = 1.f;
};

struct EngineStart : OneClipSound {
  EngineStart() { localPosition = {0.f, 0.f, 1.5f}; }
};
struct GearboxSound : ClipListSound {
  GearboxSound() {
    minDistance = 1.f;
    maxDistance = 10.f;
  }
};
struct CrashSound : ClipListSound {};
struct ReverseSound : OneClipSound {
  float minPitch = 0.8f;
  float maxPitch = 1.f;
};
struct WindSound : OneClipSound {
  WindSound() { maxVolume = 0.1f; }
};
struct BrakeSound : OneClipSound {
  BrakeSound() { maxVolume = 0.25f; }
};
struct NosSound : OneClipSound {};
struct TurboSound : OneClipSound {
  TurboSound() { localPosition = {0.f, 0.f, 1.5f}; }
};
struct ExhaustFlameSound : ClipListSound {
  ExhaustFlameSound() { localPosition = {0.f, -0.5f, -2.f}; }
};
// The turbo's blow-off valve.
struct BlowSound : ClipListSound {
  BlowSound() {
    localPosition = {0.f, 0.f, -1.5f};
    minDistance = 1.f;
    maxDistance = 20.f;
    maxVolume = 0.2f;
  }
};
struct DeflateSound : OneClipSound {
  DeflateSound() {
    localPosition = {0.f, 0.f, 1.f};
    maxDistance = 20.f;
  }
};
struct InflateSound : OneClipSound {
  bool lastInflate = true;
};
// A flat tyre rolling.
struct FlatSound : OneClipSound {};

}  // namespace vex
