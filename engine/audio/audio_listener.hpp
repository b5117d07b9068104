#pragma once

#include "engine/core/behaviour.hpp"

namespace vex {

// The ears of the scene, usually on the main camera: positional sources are heard from its
// place. The master volume and the global pause belong to the listener and act on every source
// (a source may ignore either).
class AudioListener final : public Behaviour {
 public:
  bool IsSingleInstance() const override { return true; }

  // The enabled listener (the one enabled last), or nullptr.
  static AudioListener* Current();

  // Master volume 0..1 (clamped).
  static float Volume();
  static void SetVolume(float volume);
  // While paused, sources that do not ignore the pause stand still and are silent.
  static bool Paused();
  static void SetPaused(bool paused);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace vex
